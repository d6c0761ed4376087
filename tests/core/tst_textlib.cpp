#include "core/fileio/cp1251.h"
#include "core/textlib/catalogue.h"
#include "core/textlib/dataroot.h"
#include "core/textlib/families.h"
#include "core/textlib/fileerror.h"
#include "core/textlib/formatter.h"
#include "core/textlib/headinglist.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/progresssink.h"
#include "core/textlib/textfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

using namespace zv;

namespace {

const QString kPad(kItemPadding, QLatin1Char(' '));

QString fixtureTree() { return QStringLiteral(ZV_TEST_DATA) + QStringLiteral("/tree/"); }

QStringList blocksOf(const QTextDocument &document) {
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks;
}

struct CountingProgress : ProgressSink {
    int maximum = -1;
    int steps = 0;
    void setMaximum(int m) override { maximum = m; }
    void step() override { ++steps; }
};

} // namespace

class TestTextLib : public QObject {
    Q_OBJECT

private slots:
    void init() { setDataRoot(fixtureTree()); }

    void indexLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialogItem");
        QTest::addColumn<QString>("baseOfItem");
        QTest::addColumn<QString>("baseOfFilePart");
        QTest::newRow("plain") << "Овен=Овен.rtf"
                               << "Овен" + kPad + "=Овен.rtf"
                               << "Овен" + kPad + "Овен.rtf"
                               << "Овен"
                               << "Овен";
        QTest::newRow("other extension") << "Овен=Овен.txt"
                                         << "Овен" + kPad + "=Овен.txt"
                                         << "Овен" + kPad + "Овен.txt"
                                         << "Овен"
                                         << "Овен";
        QTest::newRow("two =") << "A=B=C.rtf"
                               << "A" + kPad + "=B=C.rtf"
                               << "A" + kPad + "BC.rtf"
                               << "C"
                               << "BC";
        QTest::newRow("no =") << "Овен"
                              << "Овен" + kPad << "Овен" + kPad << "Овен" + kPad << "";
        QTest::newRow("empty") << "" << kPad << kPad << kPad << "";
    }
    void indexLines() {
        QFETCH(QString, line);
        QFETCH(QString, item);
        QFETCH(QString, dialogItem);
        QFETCH(QString, baseOfItem);
        QFETCH(QString, baseOfFilePart);
        const IndexEntry entry = splitIndexLine(line);
        QCOMPARE(listItemText(entry), item);
        QCOMPARE(dialogItemText(line), dialogItem);
        QCOMPARE(fileBaseOfItem(item), baseOfItem);
        QCOMPARE(fileBaseOfFilePart(entry.filePart), baseOfFilePart);
    }

    // LF-only file, an empty line first in order, names equal but for case kept once.
    void sortedItemsFromFile() {
        const QStringList items = loadCatalogueItems(QStringLiteral("DataNW/pskNW.find")).texts();
        QCOMPARE(items, QStringList({kPad, "Ада" + kPad + "=Б=Ада.rtf", "Анна" + kPad + "=Анна.rtf",
                                     "Мария" + kPad + "=Мария.rtf"}));
        QCOMPARE(itemName(items[2]), QStringLiteral("Анна"));
    }

    void catalogueDirs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<int>("kind");
        QTest::newRow("slavs") << "Древние славяне\\Древние славяне.find"
                               << "Древние славяне/" << int(KindSlav);
        QTest::newRow("names") << "DataNW/pskNW.find"
                               << "DataNW/" << int(KindNames);
        QTest::newRow("celts") << "Кельты/Кельты.find"
                               << "Кельты/" << int(KindTitleOnly);
        QTest::newRow("unknown") << "Другое/x.find"
                                 << "Другое/" << int(KindTitleOnly);
    }
    void catalogueDirs() {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(int, kind);
        QCOMPARE(catalogueDirOf(path), dir);
        QCOMPARE(int(horoscopeKindOfDir(dir)), kind);
    }

    void missingFiles() {
        const QString missing = dataPath(QStringLiteral("Друиды/Дуб.rtf"));
        try {
            readTextLines(missing);
            QFAIL("no error for a missing file");
        } catch (const FileError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Cannot open file ") + fixtureTree() + QStringLiteral("Друиды/Дуб.rtf"));
        }
        QTextDocument document;
        document.setPlainText(QStringLiteral("прежний текст"));
        QVERIFY_THROWS_EXCEPTION(FileError, formatCatalogueText(document, QStringLiteral("Друиды/"),
                                                                QStringLiteral("Дуб"), TextFont::initial()));
        QCOMPARE(document.toPlainText(), QStringLiteral("прежний текст")); // untouched when the text is missing
        HeadingList headings;
        QVERIFY_THROWS_EXCEPTION(
            FileError, buildHeadingList(headings, {"Змея"}, KindChina, "Китайский/", "Змея.pln", TextForm::Catalogue));
    }

    void keys_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("matches");
        QTest::newRow("colon and case") << "ЛЮБОВЬ и брак:"
                                        << "Любовь и брак" << true;
        QTest::newRow("longer line") << "Любовь и брак у этого знака"
                                     << "Любовь и брак" << false;
        QTest::newRow("digits and dashes") << "1. Мужчина-Овен"
                                           << "Мужчина Овен" << true;
        QTest::newRow("Zend-Avesta slot") << "В год Оленя родились:"
                                          << "Вгод Оленяродились" << true;
        QTest::newRow("only punctuation") << "12."
                                          << "Любовь" << false;
        QTest::newRow("heading keeps #") << "Цвет"
                                         << "Цв#ет" << false;
        QTest::newRow("Ё and Latin capitals") << "ЁЛКА Zodiac"
                                              << "ёлка zodiac" << true;
        QTest::newRow("letters beyond Russian and ASCII")
            << "ÉTÉ İ Straße" << QString::fromUtf8("été i̇ straße") << true;
    }
    // A slot changed after it was matched is matched by its new text, not by the key of the old one.
    void changedSlotMatchesAnew() {
        HeadingList list;
        list.slot(0) = QStringLiteral("Любовь");
        list.setCount(1);
        QCOMPARE(matchHeading(QStringLiteral("Брак"), list, 0, TextForm::Reading).slot, -1);
        list.slot(0) = QStringLiteral("Брак");
        QCOMPARE(matchHeading(QStringLiteral("Брак"), list, 0, TextForm::Reading).slot, 0);
        QCOMPARE(matchHeading(QStringLiteral("Брак"), list, 0, TextForm::Reading).slot, -1); // used now
    }
    void keys() {
        QFETCH(QString, line);
        QFETCH(QString, heading);
        QFETCH(bool, matches);
        HeadingList list;
        list.slot(0) = QStringLiteral("Заголовок");
        list.slot(1) = heading;
        list.setCount(2);
        const HeadingMatch match = matchHeading(line, list, 1, TextForm::Reading);
        QCOMPARE(match.slot == 1, matches);
        QCOMPARE(list.slot(1) == HeadingList::usedMark(), matches);
    }

    void fixedHeadingsOfKinds() {
        HeadingList list;
        QCOMPARE(buildHeadingList(list, {"Эрзули"}, KindVudu, "Вуду/", "", TextForm::Reading), 7);
        QCOMPARE(list.slot(3), QStringLiteral("Призывание Эрзули"));
        QCOMPARE(list.slot(4), QStringLiteral("Люди Эрзули"));
        QCOMPARE(buildHeadingList(list, {"год Оленя"}, KindZendAvest, "", "", TextForm::Reading), 8);
        QCOMPARE(list.slot(7), QStringLiteral("Вгод Оленяродились"));
        QCOMPARE(buildHeadingList(list, {"Ягуар"}, KindMaja, "", "", TextForm::Catalogue), 2);
        QCOMPARE(list.slot(1), QStringLiteral("Видные представители дня-знака Ягуар"));
        QCOMPARE(buildHeadingList(list, {"Ягуар"}, KindMaja, "", "", TextForm::Reading), 2);
        QCOMPARE(list.slot(1), QStringLiteral("Видные представители дня-знака "));
        QCOMPARE(buildHeadingList(list, {"Январь"}, KindSlav, "", "", TextForm::Reading), 2);
        QCOMPARE(buildHeadingList(list, {"Анна"}, KindNames, "", "", TextForm::Reading), 7);
        QCOMPARE(buildHeadingList(list, {"МАК", "x"}, KindTitleOnly, "", "", TextForm::Reading), 1);
        QCOMPARE(buildHeadingList(list, {"Дуб\nещё"}, KindDruid, "", "", TextForm::Reading), 7);
        QCOMPARE(list.slot(0), QStringLiteral("Дуб"));
    }

    // The Druid example: title, blank line, heading, body; the next heading's line break only ends the body.
    void druidCatalogueText() {
        QTextDocument document;
        formatCatalogueText(document, QStringLiteral("Друиды/"), QStringLiteral("Яблоня"), TextFont::initial());
        QCOMPARE(blocksOf(document),
                 QStringList({"Яблоня", "С 23 Декабря по 1 Января", "", "Основные черты характера", "Тело ответа.",
                              "Второй абзац.", "Любовь и брак:", "Верность и нежность."}));
        const QTextBlock title = document.firstBlock();
        const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
        QCOMPARE(titleFormat.fontPointSize(), 17.0);
        QVERIFY(titleFormat.fontWeight() >= QFont::Bold);
        QVERIFY(titleFormat.fontUnderline());
        const QTextCharFormat bodyFormat = document.findBlockByNumber(4).begin().fragment().charFormat();
        QCOMPARE(bodyFormat.fontPointSize(), 12.0);
        QVERIFY(bodyFormat.fontWeight() < QFont::Bold);
        QVERIFY(!bodyFormat.fontUnderline());
    }

    // A repeated heading is body; consecutive body lines join; "12." and a lone "#" differ by form.
    void bodyLinesInBothForms() {
        QTextDocument document;
        formatCatalogueText(document, QStringLiteral("Друиды/"), QStringLiteral("Вяз"), TextFont::initial());
        QCOMPARE(blocksOf(document), QStringList({"Вяз", "С 12 Января по 24 Января", "", "Основные черты характера",
                                                  "Первая строка телавторая строка тела.Основные черты характера",
                                                  "Психологический портрет", "12.", ""}));
        const QStringList lines = readTextLines(dataPath(QStringLiteral("Друиды/Вяз.rtf")));
        HeadingList headings;
        const int count = buildHeadingList(headings, lines, KindDruid, "Друиды/", "", TextForm::Reading);
        std::vector<SectionNode> nodes;
        CountingProgress progress;
        QTextDocument reading;
        const int end = renderReadingText(0, reading, lines, nodes, 0, count - 1, headings, TextFont::initial(),
                                          &progress);
        QCOMPARE(end, 3);
        QCOMPARE(progress.maximum, int(lines.size()));
        QCOMPARE(progress.steps, int(lines.size()));
        QVERIFY(reading.toPlainText().endsWith(QStringLiteral("12.#")));
    }

    void firstLineWithHashIsBody() {
        HeadingList headings;
        const QStringList lines{"Дуб#старый", "Основные черты характера", "Текст."};
        const int count = buildHeadingList(headings, lines, KindDruid, "", "", TextForm::Catalogue);
        QTextDocument document;
        renderSignText(document, lines, headings, count - 1, TextFont::initial());
        QCOMPARE(blocksOf(document), QStringList({"Дуб", "старый", "Основные черты характера", "Текст."}));
        QVERIFY(document.firstBlock().begin().fragment().charFormat().fontPointSize() < 13);
    }

    // Every recorded position is the document position of the entry; levels follow the level mode.
    void readingNodesOfZodiac() {
        const QStringList lines = readTextLines(dataPath(QStringLiteral("Зодиак/Овен.rtf")));
        HeadingList headings;
        const int count = buildHeadingList(headings, lines, KindZodiak, "Зодиак/", "Овен.pln", TextForm::Reading);
        QCOMPARE(count, 31);
        std::vector<SectionNode> nodes;
        QTextDocument document;
        const int end = renderReadingText(2, document, lines, nodes, 5, count - 1, headings, TextFont::initial(),
                                          nullptr);
        QCOMPARE(end, 5 + 31);
        const QString text = document.toPlainText();
        QCOMPARE(nodes[5].textPos, 0);
        QCOMPARE(nodes[5].nodeLevel, 1);
        QCOMPARE(nodes[5].headingText, QStringLiteral("Овен"));
        for (int i = 6; i < end; ++i) {
            const int slot = i - 5;
            QCOMPARE(nodes[size_t(i)].nodeLevel,
                     (slot == 3 || slot == 8 || slot == 9 || (slot >= 24 && slot <= 27)) ? 2 : 1);
            QCOMPARE(text.mid(nodes[size_t(i)].textPos, 1), QStringLiteral("\n"));
            QVERIFY(text.mid(nodes[size_t(i)].textPos + 1).startsWith(nodes[size_t(i)].headingText));
            QCOMPARE(document.characterAt(nodes[size_t(i)].textPos), QChar(QChar::ParagraphSeparator));
        }
    }

    // Headings past the last entry are still formatted but get no entry.
    void sectionNodeCapacity() {
        const QStringList lines = readTextLines(dataPath(QStringLiteral("Зодиак/Овен.rtf")));
        HeadingList headings;
        const int count = buildHeadingList(headings, lines, KindZodiak, "Зодиак/", "Овен.pln", TextForm::Reading);
        std::vector<SectionNode> nodes;
        QTextDocument document;
        const int end = renderReadingText(0, document, lines, nodes, kMaxSectionNodes - 3, count - 1, headings,
                                          TextFont::initial(), nullptr);
        QCOMPARE(end, kMaxSectionNodes);
        QCOMPARE(nodes.size(), size_t(kMaxSectionNodes));
        QVERIFY(document.toPlainText().contains(QStringLiteral("Раздел номер Щ")));
    }

    void headingFileLimit() {
        QTemporaryDir dir;
        QStringList many;
        for (int i = 0; i < 150; ++i)
            many << QStringLiteral("Заголовок %1").arg(QChar(u'А' + i % 32)) + QString(i / 32, u'я');
        QFile file(dir.filePath(QStringLiteral("Овен.pln")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeCp1251Lines(many));
        file.close();
        setDataRoot(dir.path());
        HeadingList headings;
        QCOMPARE(buildHeadingList(headings, {"Овен"}, KindZodiak, "", "Овен.pln", TextForm::Reading), 100);
        QCOMPARE(headings.slot(99), many[98]);
    }

    void dateLines_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("Овен") << "Овен" << int(KindZodiak) << "С 21 Марта по 20 Апреля";
        QTest::newRow("Яблоня") << "Яблоня" << int(KindDruid) << "С 23 Декабря по 1 Января";
        QTest::newRow("Змея") << "Змея" << int(KindChina) << "Года: 1965, 1977, 1989, 2001.";
        QTest::newRow("Змея of Zend") << "Змея" << int(KindZendAvest) << "Года: 1976, 2008.";
        QTest::newRow("МАК") << "МАК" << int(KindTitleOnly) << "С 1 Марта по 10 Марта";
        QTest::newRow("Эрзули") << "Эрзули" << int(KindVudu) << "С 20 Февраля по 29 Февраля";
        QTest::newRow("Slavic") << "Март" << int(KindSlav) << "";
        QTest::newRow("Maya") << "Ягуар" << int(KindMaja) << "";
        QTest::newRow("name") << "Анна" << int(KindNames) << "";
        QTest::newRow("not a sign") << "Кто-то" << int(KindZodiak) << "";
    }
    void dateLines() {
        QFETCH(QString, base);
        QFETCH(int, kind);
        QFETCH(QString, line);
        QCOMPARE(signDateLine(base, kind), line);
    }

    void nameTextHasEmptySecondLine() {
        QTextDocument document;
        formatCatalogueText(document, QStringLiteral("DataNW/"), QStringLiteral("Анна"), TextFont::initial());
        QCOMPARE(blocksOf(document).mid(0, 4), QStringList({"Анна", "", "", "Значение и происхождение имени:"}));
    }

    void zendAvestaTitleForm() {
        QTextDocument document;
        formatCatalogueText(document, QStringLiteral("Зенд-Авесты/"), QStringLiteral("Олень"), TextFont::initial());
        QCOMPARE(blocksOf(document), QStringList({"год Оленя", "Года: 1970, 2002.", "", "Символика знака",
                                                  "Благородство.", "В год Оленя родились:", "Многие."}));
    }

    // Only regular files are read, and never more than the cap; whatever else stands in a data
    // file's place fails at once with the message of a missing file.
    void refusedDataFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("message");
        const QString cannotOpen = QStringLiteral("Cannot open file %1");
        QTest::newRow("missing") << "missing" << false << cannotOpen;
        QTest::newRow("directory") << "directory" << false << cannotOpen;
        QTest::newRow("FIFO") << "fifo" << false << cannotOpen;
        QTest::newRow("link to /dev/zero") << "device" << false << cannotOpen;
        QTest::newRow("dangling link") << "dangling" << false << cannotOpen;
        QTest::newRow("one byte over the cap")
            << "large" << false << QStringLiteral("Файл слишком велик: %1 (читается не больше 33554432 байт)");
        QTest::newRow("exactly the cap") << "cap" << true << QString();
        QTest::newRow("link to a regular file") << "link" << true << QString();
    }
    void refusedDataFiles() {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Дуб.rtf"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("нет")), path));
        } else if (kind == QLatin1String("large") || kind == QLatin1String("cap")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(kMaxDataFileBytes + (kind == QLatin1String("large") ? 1 : 0)));
        } else if (kind == QLatin1String("link")) {
            QFile file(dir.filePath(QStringLiteral("настоящий.rtf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Дуб");
            file.close();
            QVERIFY(QFile::link(file.fileName(), path));
        }
        try {
            const QByteArray bytes = readDataFile(path);
            QVERIFY2(readable, "read what should be refused");
            QCOMPARE(bytes.size(), kind == QLatin1String("cap") ? kMaxDataFileBytes : qint64(strlen("Дуб")));
        } catch (const FileError &e) {
            QVERIFY2(!readable, qPrintable(e.message()));
            QCOMPARE(e.message(), message.arg(path));
        }
    }

    // Windows-1251 read and written again gives back every byte, the unassigned 0x98 included.
    void cp1251RoundTrip() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString text = decodeCp1251(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(encodeCp1251(text), all);
        QCOMPARE(encodeCp1251(QStringLiteral("a€b\U0001F600c\u001A")), QByteArray("a\x88"
                                                                                  "b?c\x1A"));
        // U+0080 has no place in the code page (its byte 0x80 is Ђ): it becomes "?", never 0x80.
        QCOMPARE(encodeCp1251(QStringLiteral("a\u0080b")), QByteArray("a?b"));
    }

    // Recorded positions point at their headings in the document, however the lines break.
    void sectionPositionsMatchDocument_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain") << QStringList{"Дуб", "Основные черты характера", "Тело.", "Любовь и брак", "Ещё."};
        QTest::newRow("line ending in CR before a heading")
            << QStringList{"Дуб", "Тело\r", "Основные черты характера", "\r", "Любовь и брак", "Ещё."};
        QTest::newRow("CR before a # in a body line")
            << QStringList{"Дуб", "а\r#б", "Основные черты характера", "в\r##", "Любовь и брак", "Ещё."};
        QTest::newRow("breaks inside body lines")
            << QStringList{"Дуб", "а#б", "#в#", "Основные черты характера", "г\rд", "Любовь и брак"};
    }
    void sectionPositionsMatchDocument() {
        QFETCH(QStringList, lines);
        HeadingList headings;
        const int count = buildHeadingList(headings, lines, KindDruid, "", "", TextForm::Reading);
        std::vector<SectionNode> nodes;
        QTextDocument document;
        const int end = renderReadingText(0, document, lines, nodes, 0, count - 1, headings, TextFont::initial(),
                                          nullptr);
        QCOMPARE(end, 3);
        const QString raw = document.toRawText();
        QCOMPARE(raw.mid(nodes[0].textPos), raw);
        for (int i = 1; i < end; ++i) {
            const SectionNode &node = nodes[size_t(i)];
            QCOMPARE(raw.at(node.textPos), QChar(QChar::ParagraphSeparator));
            QVERIFY2(raw.mid(node.textPos + 1).startsWith(node.headingText), qPrintable(node.headingText));
        }
    }
};

QTEST_MAIN(TestTextLib)
#include "tst_textlib.moc"
