#include "clirunner.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void signsJson() {
        const CliResult r = runCli({"signs", "--json", "1985-12-25"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("{\"date\":\"1985-12-25\",\"daySerial\":31406,\"ZodiakSign\":\"Козерог\","
                                       "\"ChinaSign\":\"Буйвол\",\"ZendAvestSign\":\"Верблюд\",\"MajaSign\":"
                                       "\"Благоволение\",\"DruidSign\":\"Яблоня\",\"VuduSign\":\"Азака\",\"SlavSign\":"
                                       "\"Декабрь\",\"KeltSign\":\"ЭДЕЛЬВЕЙС\"}\n"));
    }

    void squareJson() {
        const CliResult r = runCli({"square", "--json", "1985-12-25"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.keys(), QStringList({"date", "digits", "traits"}));
        QCOMPARE(o["digits"].toString(), QStringLiteral("25121985246268"));
        const QJsonArray traits = o["traits"].toArray();
        QCOMPARE(traits.size(), 9);
        const QJsonObject first = traits[0].toObject();
        QCOMPARE(first["caption"].toString(), QStringLiteral("Характер"));
        QCOMPARE(first["count"].toInt(), 2);
        QCOMPARE(first["picture"].toInt(), 2);
        QCOMPARE(first["hint"].toString(), QStringLiteral("Близок к эгоизму"));
        QCOMPARE(traits[2].toObject()["hint"].toString(), QStringLiteral("Очень чистоплотный "));
        QCOMPARE(traits[8].toObject()["digit"].toInt(), 9);
    }

    void nameNumberJsonFromStdin() {
        const CliResult r = runCli({"name-number", "--json", "-"}, "Анна\n\nПётр\n");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.lines(), QStringList({"{\"name\":\"Анна\",\"number\":3}", "{\"name\":\"Пётр\",\"number\":5}"}));
    }

    // Bad items are named on standard error and give status 2; the good ones are still printed whole.
    void badItems_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("goodLines");
        QTest::addColumn<QString>("named");
        QTest::newRow("malformed") << QStringList{"signs", "--json", "1990-01-01", "1990-1-1", "1991-01-01"} << 2
                                   << QStringLiteral("1990-1-1");
        QTest::newRow("impossible day") << QStringList{"square", "--json", "1990-02-30", "1990-03-01"} << 1
                                        << QStringLiteral("1990-02-30");
        QTest::newRow("before range") << QStringList{"signs", "--json", "1899-12-31", "1900-01-01"} << 1
                                      << QStringLiteral("1899-12-31");
        QTest::newRow("after range") << QStringList{"signs", "--json", "2007-12-01", "2007-12-02"} << 1
                                     << QStringLiteral("2007-12-02");
        QTest::newRow("unknown option") << QStringList{"signs", "--json", "--jsn", "2000-01-01"} << 1
                                        << QStringLiteral("--jsn");
        QTest::newRow("unknown subcommand") << QStringList{"horoscope", "2000-01-01"} << 0
                                            << QStringLiteral("horoscope");
        QTest::newRow("help of unknown") << QStringList{"help", "nothing"} << 0 << QStringLiteral("nothing");
    }
    void badItems() {
        QFETCH(QStringList, arguments);
        QFETCH(int, goodLines);
        QFETCH(QString, named);
        const CliResult r = runCli(arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        QCOMPARE(r.lines().size(), goodLines);
        for (const QString &line : r.lines()) {
            if (arguments.contains("--json"))
                QVERIFY(QJsonDocument::fromJson(line.toUtf8()).isObject());
        }
    }

    // The catalogue and text forms against a small data tree, and a file that cannot be opened.
    void catalogueAndText() {
        const QString tree = QStringLiteral(ZV_TEST_DATA "/tree");
        const CliResult list = runCli({"catalogue", "--json", "--data", tree, "DataNW"});
        QCOMPARE(list.exitCode, 0);
        const QJsonObject catalogue = QJsonDocument::fromJson(list.out.toUtf8()).object();
        QCOMPARE(catalogue["dir"].toString(), QStringLiteral("DataNW/"));
        const QJsonArray items = catalogue["items"].toArray();
        QCOMPARE(items.size(), 4); // the empty line, Ада, Анна (once, case ignored), Мария
        QCOMPARE(items[2].toObject()["name"].toString(), QStringLiteral("Анна"));
        QCOMPARE(items[2].toObject()["file"].toString(), QStringLiteral("Анна"));
        QVERIFY(items[2].toObject()["item"].toString().endsWith(QString(70, u' ') + QStringLiteral("=Анна.rtf")));

        const CliResult text = runCli({"text", "--json", "--data", tree, "Друиды", "Яблоня"});
        QCOMPARE(text.exitCode, 0);
        const QJsonObject document = QJsonDocument::fromJson(text.out.toUtf8()).object();
        QCOMPARE(document["kind"].toInt(), 4);
        QCOMPARE(document["dateLine"].toString(), QStringLiteral("С 23 Декабря по 1 Января"));
        const QJsonArray paragraphs = document["paragraphs"].toArray();
        QCOMPARE(paragraphs[1].toObject()["text"].toString(), QStringLiteral("С 23 Декабря по 1 Января"));
        const QJsonObject heading = paragraphs[3].toObject()["fragments"].toArray()[0].toObject();
        QCOMPARE(heading["text"].toString(), QStringLiteral("Основные черты характера"));
        QCOMPARE(heading["pointSize"].toInt(), 17);
        QVERIFY(heading["bold"].toBool() && heading["underline"].toBool());
        const QJsonObject body = paragraphs[4].toObject()["fragments"].toArray()[0].toObject();
        QCOMPARE(body["pointSize"].toInt(), 12);
        QVERIFY(!body["bold"].toBool());

        const CliResult missing = runCli({"text", "--data", tree, "Друиды", "Дуб"});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err.trimmed(), QStringLiteral("zvezdoslov-cli: Cannot open file ") + tree + QStringLiteral("/Друиды/Дуб.rtf"));
        QVERIFY(missing.out.isEmpty());
        const CliResult noIndex = runCli({"catalogue", "--data", tree, "Кельты"});
        QCOMPARE(noIndex.exitCode, 1);
        QVERIFY(noIndex.err.contains(QStringLiteral("Cannot open file")));
        const CliResult unknown = runCli({"text", "--data", tree, "Друиды", "Баобаб"});
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY(unknown.err.contains(QStringLiteral("Баобаб")));
    }

    // The built tree beside the program is found without --data.
    void textOfTheBuiltTree() {
        const CliResult text = runCli({"text", "Зодиак", "Овен"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY(text.out.startsWith(QStringLiteral("Овен\nС 21 Марта по 20 Апреля\n")));
    }

    void help() {
        const CliResult overview = runCli({"--help"});
        QCOMPARE(overview.exitCode, 0);
        for (const char *name : {"signs", "square", "name-number"})
            QVERIFY(overview.out.contains(QLatin1String(name)));
        const CliResult one = runCli({"help", "square"});
        QCOMPARE(one.exitCode, 0);
        QVERIFY(one.out.contains("zvezdoslov-cli square"));
    }

    // Every day of the accepted range in one call: one well-formed line a day, consecutive serials,
    // and the Maya sign stepping one place a day.
    void wholeRange() {
        QByteArray input;
        int days = 0;
        for (QDate d(1900, 1, 1); d <= QDate(2007, 12, 1); d = d.addDays(1), ++days)
            input += d.toString(Qt::ISODate).toLatin1() + '\n';
        const CliResult r = runCli({"signs", "--json", "-"}, input);
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.lines();
        QCOMPARE(lines.size(), days);
        const QStringList maja{"Крокодил", "Ветер",  "Ночь", "Ящерица", "Змей",         "Смерть",  "Олень",
                               "Кролик",   "Вода",   "Собака", "Обезьяна", "Дорога",     "Маис",    "Ягуар",
                               "Орел",     "Гриф",   "Благоволение", "Кремень", "Гроза", "Предки"};
        int previousSerial = 1;
        int previousMaja = -1;
        for (const QString &line : lines) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            QCOMPARE(o.size(), 10);
            const int serial = o["daySerial"].toInt();
            QCOMPARE(serial, previousSerial + 1);
            const int majaIndex = int(maja.indexOf(o["MajaSign"].toString()));
            QVERIFY(majaIndex >= 0);
            if (previousMaja >= 0)
                QCOMPARE(majaIndex, (previousMaja + 1) % 20);
            for (const char *key : {"ZodiakSign", "DruidSign", "VuduSign", "KeltSign", "SlavSign"})
                QVERIFY2(!o[key].toString().isEmpty(), qPrintable(line));
            previousSerial = serial;
            previousMaja = majaIndex;
        }
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
