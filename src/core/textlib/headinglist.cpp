#include "headinglist.h"

#include "dataroot.h"
#include "textfile.h"

namespace zv {
namespace {

bool isDroppedFromKey(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'#':
    case u'-':
    case u')':
    case u'(':
    case u'.':
    case u',':
    case u' ':
    case u'!':
    case u':':
    case u';': return true;
    default: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
}

// Lower case of the letters headings are written in, one character each; 0 for any other character.
char16_t lowerOfCommonLetter(char16_t u) {
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    if (u >= u'А' && u <= u'Я')
        return char16_t(u + 32);
    if (u == u'Ё')
        return u'ё';
    return (u >= u'а' && u <= u'я') || u == u'ё' ? u : 0;
}

QString keyOf(const QString &text, bool keepLineBreaks) {
    // Written in one pass into a string of the text's size; any other letter is left to toLower().
    QString key(text.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(key.data());
    char16_t *out = begin;
    bool onlyCommonLetters = true;
    for (QChar c : text) {
        const bool keep = keepLineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('#'));
        if (!keep && isDroppedFromKey(c))
            continue;
        const char16_t lower = lowerOfCommonLetter(c.unicode());
        onlyCommonLetters = onlyCommonLetters && lower != 0;
        *out++ = lower != 0 ? lower : c.unicode();
    }
    key.truncate(out - begin);
    return onlyCommonLetters ? key : key.toLower();
}

QString firstLineOf(const QStringList &lines) {
    if (lines.isEmpty())
        return {};
    const QString &first = lines.first();
    const qsizetype feed = first.indexOf(QLatin1Char('\n'));
    return feed < 0 ? first : first.left(feed);
}

} // namespace

const QString &HeadingList::slotKeyAt(int index) const {
    const auto i = size_t(index);
    // A slot changed in any way no longer shares its characters with the copy kept beside its key.
    if (!m_keySources[i].isSharedWith(m_slots[i]) || m_keySources[i].size() != m_slots[i].size()) {
        m_keys[i] = keyOf(m_slots[i], true);
        m_keySources[i] = m_slots[i];
    }
    return m_keys[i];
}

void HeadingList::clear() {
    for (QString &s : m_slots)
        s.clear();
    m_count = 0;
}

QStringList fixedHeadings(int kind, const QString &title, TextForm form) {
    switch (kind) {
    case KindNames:
        return {QStringLiteral("Значение и происхождение имени:"),
                QStringLiteral("Энергетика и Карма имени:"),
                QStringLiteral("Секреты общения."),
                QStringLiteral("Астрологическая характеристика:"),
                QStringLiteral("Празднуем именины:"),
                QStringLiteral("След имени в истории.")};
    case KindDruid:
        return {QStringLiteral("Основные черты характера"),
                QStringLiteral("Психологический портрет"),
                QStringLiteral("Мужчины этого знака"),
                QStringLiteral("Женщины этого знака"),
                QStringLiteral("Любовь и брак"),
                QStringLiteral("Великие люди, рожденные под этим знаком")};
    case KindVudu:
        return {QStringLiteral("Цвет:"),
                QStringLiteral("Жертвоприношения:"),
                QStringLiteral("Призывание ") + title,
                QStringLiteral("Люди ") + title,
                QStringLiteral("Цвета:"),
                QStringLiteral("Жертвоприношение:")};
    case KindZendAvest:
        return {QStringLiteral("Символика знака"),
                QStringLiteral("Изед"),
                QStringLiteral("Характеристика личности"),
                QStringLiteral("Внешность"),
                QStringLiteral("Характеристика года"),
                QStringLiteral("Антитотем"),
                QStringLiteral("В") + title + QStringLiteral("родились")};
    case KindSlav: return {QStringLiteral("Украшения")};
    case KindMaja:
        return {form == TextForm::Catalogue ? QStringLiteral("Видные представители дня-знака ") + title
                                            : QStringLiteral("Видные представители дня-знака ")};
    default: return {};
    }
}

int buildHeadingList(HeadingList &list, const QStringList &textLines, int kind, const QString &dir,
                     const QString &headingFileName, TextForm form) {
    list.clear();
    list.slot(0) = firstLineOf(textLines);
    QStringList headings;
    if (kind == KindZodiak || kind == KindChina)
        headings = readCp1251Lines(dataPath(dir + headingFileName)).mid(0, HeadingList::kMaxHeadingFileLines);
    else
        headings = fixedHeadings(kind, list.slot(0), form);
    for (qsizetype i = 0; i < headings.size(); ++i)
        list.slot(int(i) + 1) = headings[i];
    list.setCount(int(headings.size()) + 1);
    return list.count();
}

QString lineKey(const QString &line) { return keyOf(line, false); }

QString slotKey(const QString &heading) { return keyOf(heading, true); }

HeadingMatch matchHeading(const QString &line, HeadingList &list, int lastSlot, TextForm form) {
    HeadingMatch match;
    if (line.isEmpty())
        return match;
    if (form == TextForm::Reading && line.size() < 2)
        return match;
    if (line.contains(QLatin1Char('#')))
        match.lineBreakVariant = QString(line).replace(QLatin1Char('#'), QLatin1Char('\n'));
    const QString key = lineKey(line);
    const int last = std::min(lastSlot, HeadingList::kSlots - 1);
    for (int slot = 0; slot <= last; ++slot) {
        if (list.slot(slot) == HeadingList::usedMark())
            continue;
        const QString &candidate = list.slotKeyAt(slot);
        if (candidate.size() > key.size())
            continue;
        if (candidate == key) {
            list.markUsed(slot);
            match.slot = slot;
            return match;
        }
    }
    return match;
}

} // namespace zv
