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

QString keyOf(const QString &text, bool keepLineBreaks) {
    QString key;
    key.reserve(text.size());
    for (QChar c : text) {
        const bool keep = keepLineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('#'));
        if (keep || !isDroppedFromKey(c))
            key += c;
    }
    return key.toLower();
}

QString firstLineOf(const QStringList &lines) {
    if (lines.isEmpty())
        return {};
    const QString &first = lines.first();
    const qsizetype feed = first.indexOf(QLatin1Char('\n'));
    return feed < 0 ? first : first.left(feed);
}

} // namespace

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
        const QString candidate = slotKey(list.slot(slot));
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
