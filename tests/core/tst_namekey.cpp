#include "core/engine/namenumber.h"
#include "core/textlib/listitems.h"
#include "core/textlib/namekey.h"

#include <QTest>

using namespace zv;

class TestNameKey : public QObject {
    Q_OBJECT

private slots:
    void startsWith_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("match");
        QTest::newRow("е finds ё") << "Фёдор"
                                   << "Федор" << true;
        QTest::newRow("ё finds е") << "Федот"
                                   << "Фёд" << true;
        QTest::newRow("capital Ё") << "Ёлка"
                                   << "ел" << true;
        QTest::newRow("capital Е finds ё") << "Семён"
                                           << "СЕМЕН" << true;
        QTest::newRow("Latin case") << "Anna"
                                    << "aN" << true;
        QTest::newRow("empty prefix") << "Иван"
                                      << "" << true;
        QTest::newRow("longer prefix") << "Иван"
                                       << "Иваны" << false;
        QTest::newRow("е is not э") << "Эдуард"
                                    << "Ед" << false;
        QTest::newRow("й is not и") << "Йосиф"
                                    << "Ио" << false;
        QTest::newRow("other letter") << "Федот"
                                      << "Федор" << false;
    }
    void startsWith() {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        QFETCH(bool, match);
        QCOMPARE(nameStartsWith(text, prefix), match);
        QCOMPARE(nameKey(text).startsWith(nameKey(prefix)), match);
    }

    void sameNameAndFirstMatch() {
        QVERIFY(sameName(u"Фёдор", u"федор"));
        QVERIFY(!sameName(u"Фёдор", u"Федо"));
        const ListItems list = ListItems::fromTexts({"Федот", "Фёдор", "Феликс"});
        QCOMPARE(list.findPrefix(u"Федор", true), 1);
        QCOMPARE(list.findPrefix(u"ФЕЛ", true), 2);
        QCOMPARE(list.findPrefix(u"Фёдот", true), 0);
        QCOMPARE(list.findPrefix(u"Фи", true), -1);
    }

    // Finding folds ё, counting does not: the number of a name keeps ё at 0.
    void numberKeepsTheSpelling() {
        QCOMPARE(computeNameNumber(QStringLiteral("Пётр")), 5);
        QCOMPARE(computeNameNumber(nameKey(u"Пётр")), 1);
    }
};

QTEST_GUILESS_MAIN(TestNameKey)
#include "tst_namekey.moc"
