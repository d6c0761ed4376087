// The generated data tree beside the binaries is complete and consistent with the calendars, and
// every text reads back as its source with all of its headings recognised.
#include "calendars/signtables.h"
#include "engine/square.h"
#include "statictext.h"
#include "textlib/dataroot.h"
#include "textlib/families.h"
#include "textlib/formatter.h"
#include "textlib/headinglist.h"
#include "textlib/indexfile.h"
#include "textlib/textfile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QTextDocument>

using namespace zv;

namespace {

QString sourceDir() { return QStringLiteral(ZV_SOURCE_DIR "/data/"); }

QStringList sourceLines(const QString &relative) {
    QFile file(sourceDir() + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QStringList signsOfFamily(const QString &dir) {
    QStringList names;
    const auto fromCalendar = [&](std::span<const SignPeriod> rows) {
        for (const SignPeriod &row : rows) {
            if (!names.contains(row.signName()))
                names << row.signName();
        }
    };
    const auto fromList = [&](std::span<const char16_t *const> list) {
        for (const char16_t *name : list)
            names << staticText(name);
    };
    if (dir == QStringLiteral("Зодиак/")) fromCalendar(zodiakCalendar());
    else if (dir == QStringLiteral("Друиды/")) fromCalendar(druidCalendar());
    else if (dir == QStringLiteral("Вуду/")) fromCalendar(vuduCalendar());
    else if (dir == QStringLiteral("Кельты/")) fromCalendar(keltCalendar());
    else if (dir == QStringLiteral("Китайский/")) fromList(chinaSigns());
    else if (dir == QStringLiteral("Зенд-Авесты/")) fromList(zendAvestSigns());
    else if (dir == QStringLiteral("Майя/")) fromList(majaSigns());
    else if (dir == QStringLiteral("Древние славяне/")) {
        for (int m = 1; m <= 12; ++m)
            names << nominativeMonthName(m);
    }
    return names;
}

// The slots a text's lines match, in the order met, in one form.
QList<int> matchedSlots(const QStringList &lines, int kind, const QString &dir, const QString &base, TextForm form,
                        int *count) {
    HeadingList headings;
    *count = buildHeadingList(headings, lines, kind, dir, base + QStringLiteral(".pln"), form);
    QList<int> found;
    for (const QString &line : lines) {
        const int slot = matchHeading(line, headings, *count - 1, form).slot;
        if (slot >= 0)
            found << slot;
    }
    return found;
}

} // namespace

class TestDataTree : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setDataRoot(QStringLiteral(ZV_BIN_DIR));
        QVERIFY2(QFileInfo::exists(dataPath(QStringLiteral("Зодиак/Зодиак.find"))), "the data tree is not built");
    }

    void families_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("kind");
        for (const TextFamily &family : textFamilies()) {
            const QString dir = staticText(family.dir);
            QTest::newRow(dir.toUtf8().constData()) << dir << staticText(family.indexFile) << int(family.kind);
        }
    }

    void families() {
        QFETCH(QString, dir);
        QFETCH(QString, index);
        QFETCH(int, kind);
        const QStringList lines = readIndexLines(dataPath(index));

        // The index lists each file of the family once, as "Name=Name.rtf", and nothing else.
        QStringList bases;
        for (const QString &line : lines) {
            const IndexEntry entry = splitIndexLine(line);
            QCOMPARE(entry.filePart, QStringLiteral("=") + entry.name + QStringLiteral(".rtf"));
            bases << entry.name;
        }
        QStringList files = QDir(dataPath(dir)).entryList({QStringLiteral("*.rtf")}, QDir::Files);
        for (QString &file : files)
            file.chop(4);
        QCOMPARE(QSet<QString>(bases.begin(), bases.end()), QSet<QString>(files.begin(), files.end()));
        QCOMPARE(bases.size(), files.size());

        const QStringList signs = signsOfFamily(dir);
        for (const QString &sign : signs)
            QVERIFY2(bases.contains(sign), qPrintable(dir + sign + QStringLiteral(": no text")));
        if (kind == KindNames) {
            QVERIFY2(bases.size() >= 120, qPrintable(QString::number(bases.size())));
            // The reading dialog shows names in file order, so the file itself is alphabetical.
            QCollator collator{QLocale(QLocale::Russian)};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            for (qsizetype i = 1; i < bases.size(); ++i)
                QVERIFY2(collator.compare(bases[i - 1], bases[i]) < 0, qPrintable(bases[i]));
        } else {
            QCOMPARE(bases.size(), signs.size());
        }

        for (const QString &base : bases)
            checkText(dir, base, kind);
    }

    void fortunes() {
        for (int n = 1; n <= 9; ++n) {
            const QString relative = fortuneDir() + QString::number(n);
            const QStringList lines = readTextLines(dataPath(relative + QStringLiteral(".rtf")));
            QCOMPARE(lines, sourceLines(relative + QStringLiteral(".txt")));
            QVERIFY2(lines.size() >= 2 && lines.join(QString()).size() >= 600, qPrintable(relative));
        }
    }

    void pictures() {
        for (int stars = 0; stars <= 5; ++stars)
            QVERIFY(!QImage(dataPath(starPicturePath(stars))).isNull());
        for (const char *picture : {"image.jpg", "image/title.jpg"})
            QVERIFY2(!QImage(dataPath(QString::fromUtf8(picture))).isNull(), picture);
        QVERIFY(QFileInfo::exists(dataPath(QStringLiteral("HELP/index.html"))));
    }

public:
    static void checkText(const QString &dir, const QString &base, int kind) {
        const QString where = dir + base;
        const QStringList lines = readTextLines(dataPath(dir + base + QStringLiteral(".rtf")));
        QVERIFY2(lines == sourceLines(dir + base + QStringLiteral(".txt")), qPrintable(where + ": differs from its source"));
        const int length = int(lines.join(QString()).size());
        const int minimum = kind == KindZodiak || kind == KindChina ? 6000 : kind == KindNames ? 1200 : 1500;
        QVERIFY2(length >= minimum, qPrintable(where + QStringLiteral(": only %1 characters").arg(length)));

        if (kind == KindZodiak || kind == KindChina) {
            QVERIFY2(!QImage(dataPath(QStringLiteral("image/") + dir + base + QStringLiteral(".jpg"))).isNull(),
                     qPrintable(where + ": no picture"));
        }
        // The Maya heading is written in the reading's form; every other text in both forms alike.
        const TextForm form = kind == KindMaja ? TextForm::Reading : TextForm::Catalogue;
        int count = 0;
        const QList<int> matched = matchedSlots(lines, kind, dir, base, form, &count);
        QList<int> expected;
        for (int slot = 0; slot < count; ++slot)
            expected << slot;
        QVERIFY2(matched == expected, qPrintable(where + ": headings not all recognised in order"));

        // No heading appears again as body text.
        HeadingList headings;
        buildHeadingList(headings, lines, kind, dir, base + QStringLiteral(".pln"), form);
        QSet<QString> keys;
        for (int slot = 1; slot < count; ++slot)
            keys.insert(slotKey(headings.slot(slot)));
        int headingLines = 0;
        for (const QString &line : lines)
            headingLines += keys.contains(lineKey(line)) ? 1 : 0;
        QVERIFY2(headingLines == count - 1, qPrintable(where + ": a heading is repeated as body text"));
    }
};

QTEST_MAIN(TestDataTree)
#include "tst_datatree.moc"
