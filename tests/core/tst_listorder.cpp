// The list order of catalogue items: what it is on small hand-made indexes, and that it is the same
// whichever order the index comes in, checked against a plain restatement of the rule on random indexes.
#include "core/textlib/catalogue.h"
#include "core/textlib/dataroot.h"
#include "core/textlib/fileerror.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/listitems.h"
#include "core/textlib/textfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zv;

namespace {

const QString kPad(kItemPadding, QLatin1Char(' '));

QString item(const QString &name, const QString &filePart) { return name + kPad + filePart; }

void writeIndex(const QString &path, const QStringList &lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(encodeCp1251Lines(lines));
}

// The rule written the slow, obvious way: case folded by Qt, ё ranked as е, and only where two
// items are otherwise equal does ё come after е; an item equal to an earlier one but for case is
// left out; ties keep the index order.
QStringList listOrderByTheRule(const QStringList &lines) {
    struct Entry {
        QString folded;  // name, a separator below any letter, file part; case folded
        QString primary; // the same with every ё read as е
        QString item;
    };
    std::vector<Entry> entries;
    QStringList seen;
    for (const QString &line : lines) {
        const IndexEntry entry = splitIndexLine(line);
        const QString folded = entry.name.toCaseFolded() + QChar(0) + entry.filePart.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen << folded;
        entries.push_back({folded, QString(folded).replace(QChar(u'ё'), QChar(u'е')), listItemText(entry)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.primary != b.primary ? a.primary < b.primary : a.folded < b.folded;
    });
    QStringList items;
    for (const Entry &e : entries)
        items << e.item;
    return items;
}

// Names from a small alphabet, so that equal names, names equal but for case and е/ё pairs are common.
QStringList randomIndex(QRandomGenerator &random, int lines) {
    static const QString letters = QStringLiteral("аеёжЕЁЖяЯz");
    QStringList index;
    for (int i = 0; i < lines; ++i) {
        QString name;
        const int length = random.bounded(1, 5);
        for (int c = 0; c < length; ++c)
            name += letters[random.bounded(int(letters.size()))];
        switch (random.bounded(4)) {
        case 0: index << name; break; // no file part
        case 1: index << name + QLatin1Char('=') + name.toLower() + QStringLiteral(".rtf"); break;
        default: index << name + QLatin1Char('=') + name + QStringLiteral(".rtf"); break;
        }
    }
    return index;
}

} // namespace

class TestListOrder : public QObject {
    Q_OBJECT

private slots:
    void smallIndexes_data() {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("case ignored") << QStringList{"анна=анна.rtf", "Алла=Алла.rtf", "Борис=Борис.rtf"}
                                      << QStringList{item("Алла", "=Алла.rtf"), item("анна", "=анна.rtf"),
                                                     item("Борис", "=Борис.rtf")};
        QTest::newRow("ё ranks as е") << QStringList{"Жук=Ж.rtf", "Ель=Е.rtf", "Ёж=Ё.rtf"}
                                      << QStringList{item("Ёж", "=Ё.rtf"), item("Ель", "=Е.rtf"),
                                                     item("Жук", "=Ж.rtf")};
        QTest::newRow("ё after е when otherwise equal")
            << QStringList{"Ёлка=1.rtf", "Елка=1.rtf", "ёлка=2.rtf"}
            << QStringList{item("Елка", "=1.rtf"), item("Ёлка", "=1.rtf"), item("ёлка", "=2.rtf")};
        QTest::newRow("equal but for case: the first kept")
            << QStringList{"Анна=Анна.rtf", "анна=анна.rtf", "АННА=АННА.RTF"} << QStringList{item("Анна", "=Анна.rtf")};
        QTest::newRow("same name, other file: both, by file")
            << QStringList{"Анна=Б.rtf", "Анна=А.rtf"} << QStringList{item("Анна", "=А.rtf"), item("Анна", "=Б.rtf")};
        QTest::newRow("shorter name first")
            << QStringList{"Анна=1.rtf", "Ан=9.rtf"} << QStringList{item("Ан", "=9.rtf"), item("Анна", "=1.rtf")};
        QTest::newRow("empty line and no =")
            << QStringList{"Лев", "", "Козерог=К.rtf"} << QStringList{kPad, item("Козерог", "=К.rtf"), item("Лев", "")};
        QTest::newRow("Latin before Cyrillic")
            << QStringList{"Я=я.rtf", "Z=z.rtf", "a=a.rtf"}
            << QStringList{item("a", "=a.rtf"), item("Z", "=z.rtf"), item("Я", "=я.rtf")};
        QTest::newRow("already in order, a duplicate next to its twin")
            << QStringList{"Ада=Ада.rtf", "Анна=Анна.rtf", "анна=анна.rtf", "Мария=Мария.rtf"}
            << QStringList{item("Ада", "=Ада.rtf"), item("Анна", "=Анна.rtf"), item("Мария", "=Мария.rtf")};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void smallIndexes() {
        QFETCH(QStringList, index);
        QFETCH(QStringList, items);
        QCOMPARE(sortedListItems(index), items);
        QCOMPARE(listItemsOfIndex(encodeCp1251Lines(index)).texts(), items);
        QCOMPARE(listOrderByTheRule(index), items);
    }

    // Straight from the bytes, the lines are split as for every other index file.
    void indexBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("b=b\nA=a\n");
        QTest::newRow("CR LF, no final break") << QByteArray("b=b\r\nA=a");
        QTest::newRow("a lone CR stays in its line") << QByteArray("b\r=b\r\nA=a\r\r\n");
        QTest::newRow("blank lines") << QByteArray("\n\nb=b\n\n");
        QTest::newRow("only a break") << QByteArray("\r\n");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("Windows-1251") << QByteArray("\xdf=\xff.rtf\r\n\xc0=\xe0.rtf\r\n"); // Я=я, А=а
    }
    void indexBytes() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(listItemsOfIndex(bytes).texts(), sortedListItems(decodeCp1251Lines(bytes)));
    }

    // Random indexes in random order, in list order already, and in reverse: always the rule's order.
    void randomIndexesFollowTheRule() {
        QRandomGenerator random(20070101);
        for (int round = 0; round < 200; ++round) {
            const QStringList index = randomIndex(random, random.bounded(0, 60));
            const QStringList expected = listOrderByTheRule(index);
            QCOMPARE(sortedListItems(index), expected);
            QCOMPARE(listItemsOfIndex(encodeCp1251Lines(index)).texts(), expected);

            // The same index written in list order, as the data generator writes it, and reversed.
            QStringList inOrder;
            for (const QString &i : expected)
                inOrder << i.left(i.indexOf(kPad)) + i.mid(i.indexOf(kPad) + kPad.size());
            QCOMPARE(sortedListItems(inOrder), expected);
            std::reverse(inOrder.begin(), inOrder.end());
            QCOMPARE(sortedListItems(inOrder), listOrderByTheRule(inOrder));
        }
    }

    // A catalogue opened again shows its index as the file now is: changed, changed back, or under
    // another data root with the same name.
    void catalogueFollowsItsIndexFile() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QString index = QStringLiteral("Майя.find");
        const QStringList two{"Б=б.rtf", "А=а.rtf"};
        writeIndex(first.filePath(index), two);
        writeIndex(second.filePath(index), {"Г=г.rtf"});
        setDataRoot(first.path() + QLatin1Char('/'));
        const QStringList twoItems{item("А", "=а.rtf"), item("Б", "=б.rtf")};
        QCOMPARE(loadCatalogueItems(index).texts(), twoItems);
        writeIndex(first.filePath(index), {"В=в.rtf", "А=а.rtf"});
        QCOMPARE(loadCatalogueItems(index).texts(), QStringList({item("А", "=а.rtf"), item("В", "=в.rtf")}));
        writeIndex(first.filePath(index), two);
        QCOMPARE(loadCatalogueItems(index).texts(), twoItems);
        setDataRoot(second.path() + QLatin1Char('/'));
        QCOMPARE(loadCatalogueItems(index).texts(), QStringList({item("Г", "=г.rtf")}));
        QVERIFY(QFile::remove(second.filePath(index)));
        QVERIFY_THROWS_EXCEPTION(FileError, loadCatalogueItems(index));
    }

    // Items kept as names and file parts find a prefix as their whole texts would: one longer than a
    // name reaches into the padding, and names compare with case ignored and е/ё as one.
    void prefixesAsInTheItemTexts_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("asNames");
        QTest::addColumn<int>("row");
        QTest::newRow("a name's beginning") << QStringLiteral("Фё") << false << 0;
        QTest::newRow("the whole name and a blank") << QStringLiteral("Фёдор ") << false << 1;
        QTest::newRow("a shorter name and a blank") << QStringLiteral("Фёд ") << false << 0;
        QTest::newRow("a blank too many") << QString(QStringLiteral("Фёд") + kPad + QLatin1Char(' ')) << false << -1;
        QTest::newRow("into the file part")
            << QString(QStringLiteral("Фёдор") + kPad + QStringLiteral("=ф")) << false << 1;
        QTest::newRow("case and е/ё as names") << QStringLiteral("федо") << true << 1;
        QTest::newRow("case counts otherwise") << QStringLiteral("федо") << false << -1;
        QTest::newRow("nothing begins so") << QStringLiteral("Я") << true << -1;
    }
    void prefixesAsInTheItemTexts() {
        QFETCH(QString, prefix);
        QFETCH(bool, asNames);
        QFETCH(int, row);
        const ListItems items = listItemsOfIndex(encodeCp1251Lines({"Фёдор=фёдор.rtf", "Фёд=фёд.rtf"}));
        QCOMPARE(items.texts(), QStringList({item("Фёд", "=фёд.rtf"), item("Фёдор", "=фёдор.rtf")}));
        QCOMPARE(items.findPrefix(prefix, asNames), row);
        QCOMPARE(ListItems::fromTexts(items.texts()).findPrefix(prefix, asNames), row);
    }

    // Lists compare by their items, whether they share them or were read apart.
    void listsCompareByTheirItems() {
        const QByteArray index = encodeCp1251Lines({"Б=б.rtf", "А=а.rtf"});
        const ListItems items = listItemsOfIndex(index);
        QVERIFY(items == ListItems(items));
        QVERIFY(items == listItemsOfIndex(index));
        QVERIFY(items == ListItems::fromTexts(items.texts()));
        QVERIFY(items != listItemsOfIndex(encodeCp1251Lines({"А=а.rtf", "Б=в.rtf"})));
        QVERIFY(items != listItemsOfIndex(encodeCp1251Lines({"А=а.rtf"})));
        QVERIFY(ListItems() == listItemsOfIndex(QByteArray()));
    }
};

QTEST_APPLESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
