#include "clirunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString readingFixture() { return QStringLiteral(ZV_TEST_DATA) + QStringLiteral("/reading"); }

QJsonObject jsonOf(const CliResult &result) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << result.out.left(200);
    return document.object();
}

// The text of a part as its paragraphs make it up, one line break between two.
QString partText(const QJsonObject &part) {
    QStringList paragraphs;
    for (const QJsonValue &paragraph : part.value("paragraphs").toArray())
        paragraphs << paragraph.toObject().value("text").toString();
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

class TestCliReading : public QObject {
    Q_OBJECT

private slots:
    // The whole reading of the real data tree: keys, record, tree in node order, parts in root order,
    // and every section's position at its heading in its part's text.
    void fullReadingAsJson() {
        const CliResult result = runCli({"reading", "--json", "--name", "Анна", "--sex", "female", "1985-12-25"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines().size(), 1);
        const QJsonObject reading = jsonOf(result);
        QCOMPARE(reading.keys(), QStringList({"date", "digits", "nameNumber", "parts", "record", "scope", "traits",
                                              "tree", "working"}));
        QCOMPARE(reading.value("date").toString(), QStringLiteral("1985-12-25"));
        QCOMPARE(reading.value("scope").toInt(-1), 0);
        QCOMPARE(reading.value("nameNumber").toInt(), 3);
        QCOMPARE(reading.value("digits").toString(), QStringLiteral("25121985246268"));
        QCOMPARE(reading.value("traits").toArray().size(), 9);
        QCOMPARE(reading.value("traits").toArray().at(1).toObject().value("hint").toString(),
                 QStringLiteral("Экстрасенс"));

        const QJsonObject record = reading.value("record").toObject();
        QCOMPARE(record.size(), 11);
        QCOMPARE(record.value("ZodiakSign").toString(), QStringLiteral("Козерог"));
        QCOMPARE(record.value("SlavSign").toString(), QStringLiteral("Декабрь"));
        QCOMPARE(record.value("PersonName").toString(), QStringLiteral("Анна"));
        QCOMPARE(record.value("NameFile").toString(), QStringLiteral("Анна.rtf"));
        QCOMPARE(record.value("NameDir").toString(), QStringLiteral("DataNW\\"));

        const QJsonArray parts = reading.value("parts").toArray();
        QStringList roots;
        for (const QJsonValue &part : parts)
            roots << part.toObject().value("root").toString();
        QCOMPARE(roots, QStringList({"Знак Зодиака", "Китайский гороскоп", "Гороскоп Майя", "Гороскоп Зенд-Авесты",
                                     "Гороскоп Друидов", "Гороскоп Вуду", "Гороскоп Древних славян", "Гороскоп Кельтов",
                                     "Тайна имени", "Гадание по имени"}));
        QCOMPARE(parts.at(0).toObject().value("file").toString(), QStringLiteral("Зодиак/Козерог.rtf"));
        QCOMPARE(parts.at(9).toObject().value("file").toString(), QStringLiteral("Число Имени/3.rtf"));

        const QJsonArray tree = reading.value("tree").toArray();
        int part = -1;
        int sections = 0;
        for (int i = 0; i < tree.size(); ++i) {
            const QJsonObject node = tree.at(i).toObject();
            const QString text = node.value("text").toString();
            const int pos = node.value("pos").toInt();
            const int parent = node.value("parent").toInt();
            if (parent == -1) {
                ++part;
                QCOMPARE(text, roots.at(part));
                QCOMPARE(pos, -1);
                QCOMPARE(node.value("level").toInt(), -1);
                continue;
            }
            QVERIFY(parent < i);
            ++sections;
            const QString plain = partText(parts.at(part).toObject());
            QVERIFY2(plain.mid(pos, text.size()) == text || plain.mid(pos, text.size() + 1) == '\n' + text,
                     qPrintable(text));
        }
        QCOMPARE(part, 9);
        QVERIFY(sections > 30);
    }

    void oneSystemWithAName() {
        const CliResult result = runCli({"reading", "--json", "--scope", "zodiac", "--name", "Иван", "1980-01-01"});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject reading = jsonOf(result);
        QVERIFY(reading.value("nameNumber").isNull());
        QCOMPARE(reading.value("scope").toInt(), 1);
        QCOMPARE(reading.value("record").toObject().value("PersonName").toString(), QString());
        QCOMPARE(reading.value("record").toObject().value("ChinaSign").toString(), QString());
        QCOMPARE(reading.value("parts").toArray().size(), 1);
    }

    void readableText() {
        const CliResult result = runCli({"reading", "--scope", "9", "--name", "Иван", "1980-01-01"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("число имени 4"));
        QVERIFY(result.out.contains("== Тайна имени (DataNM/Иван.rtf) =="));
        QVERIFY(result.out.contains("== Гадание по имени (Число Имени/4.rtf) =="));
        QVERIFY(result.out.contains("Значение и происхождение имени:"));
        QVERIFY(!result.out.contains("Знак Зодиака"));
    }

    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named"); // what the message names
        QTest::newRow("unknown name") << QStringList{"--name", "Нетакогоимени", "1985-12-25"} << "Нетакогоимени";
        QTest::newRow("female name in the male list") << QStringList{"--name", "Анна", "1985-12-25"} << "Анна";
        QTest::newRow("scope 10") << QStringList{"--scope", "10", "1985-12-25"} << "10";
        QTest::newRow("scope word") << QStringList{"--scope", "stars", "1985-12-25"} << "stars";
        QTest::newRow("after the last date") << QStringList{"2007-12-02"} << "2007-12-02";
        QTest::newRow("no such month") << QStringList{"1985-13-01"} << "1985-13-01";
        QTest::newRow("no date") << QStringList{} << "дату";
        QTest::newRow("bad sex") << QStringList{"--sex", "both", "1985-12-25"} << "both";
        QTest::newRow("name scope without a name") << QStringList{"--scope", "name", "1985-12-25"} << "--name";
        QTest::newRow("option without value") << QStringList{"1985-12-25", "--scope"} << "--scope";
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const CliResult result = runCli(QStringList{"reading"} + arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains(named), qPrintable(result.err));
    }

    // An unreadable data file: its path on standard error, nothing on standard output.
    void unreadableFile() {
        QTemporaryDir tree;
        QDirIterator it(readingFixture(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = tree.path() + '/' + QDir(readingFixture()).relativeFilePath(source);
            QDir().mkpath(QFileInfo(target).path());
            QVERIFY(QFile::copy(source, target));
        }
        const QString missing = tree.path() + QStringLiteral("/Число Имени/4.rtf");
        QVERIFY(QFile::remove(missing));
        const CliResult result = runCli({"reading", "--json", "--data", tree.path(), "--name", "Иван", "1980-01-01"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains("Cannot open file " + missing), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestCliReading)
#include "tst_clireading.moc"
