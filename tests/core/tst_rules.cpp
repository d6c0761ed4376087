#include "core/calendars/birthdates.h"
#include "core/engine/square.h"
#include "core/rules/calculationrules.h"
#include "core/rules/chinesenewyear.h"
#include "core/rules/rulecomparison.h"
#include "core/rules/rulesigns.h"
#include "core/rules/sunposition.h"
#include "core/systems/systems.h"

#include <QTest>
#include <QTimeZone>

using namespace zv;

Q_DECLARE_METATYPE(zv::CalculationRules)

namespace {

CalculationRules rulesOf(const QString &option, const QString &word) {
    CalculationRules rules;
    for (const RuleOptionInfo &info : ruleOptions()) {
        if (option == QLatin1String(info.cliName))
            setRuleChoice(rules, info.option, ruleChoiceOfName(info.option, word).value());
    }
    return rules;
}

QStringList kindsOf(const std::vector<ReadingNote> &notes) {
    QStringList kinds;
    for (const ReadingNote &note : notes)
        kinds << QString::number(int(note.kind));
    return kinds;
}

const RuleAlternative *alternativeFor(const std::vector<RuleAlternative> &alternatives, RuleOption option) {
    for (const RuleAlternative &alternative : alternatives) {
        if (alternative.option == option)
            return &alternative;
    }
    return nullptr;
}

} // namespace

// The options where traditions disagree: each changes exactly the sign or square it names.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    void birthDateRange() {
        QCOMPARE(earliestBirthDate(), QDate(1900, 1, 1));
        QCOMPARE(latestBirthDate(), QDate(2100, 12, 31));
        QVERIFY(isAcceptedBirthDate(QDate(1900, 1, 1)));
        QVERIFY(isAcceptedBirthDate(QDate(2100, 12, 31)));
        QVERIFY(!isAcceptedBirthDate(QDate(1899, 12, 31)));
        QVERIFY(!isAcceptedBirthDate(QDate(2101, 1, 1)));
        QVERIFY(!isAcceptedBirthDate(QDate()));
        QCOMPARE(birthDateRangeText(), QStringLiteral("от 1 января 1900 до 31 декабря 2100"));
        QCOMPARE(initialBirthDate(), QDate(1991, 12, 1));
    }

    // (date, option, value) → sign: the worked examples and the ends of the range. Each row also checks that
    // the other options leave every other sign as the program's rules give it.
    void signsUnderRules_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("zodiak");
        QTest::addColumn<QString>("china");
        QTest::addColumn<QString>("maja");
        auto row = [](const char *name, QDate date, const char *option, const char *value, const char *zodiak,
                      const char *china, const char *maja) {
            QTest::newRow(name) << date << QString::fromLatin1(option) << QString::fromLatin1(value)
                                << QString::fromUtf8(zodiak) << QString::fromUtf8(china) << QString::fromUtf8(maja);
        };
        row("1985-01-20 calendar year", QDate(1985, 1, 20), "--chinese-year", "calendar", "Козерог", "Буйвол",
            "Кремень");
        row("1985-01-20 lunar year", QDate(1985, 1, 20), "--chinese-year", "lunar", "Козерог", "Крыса", "Кремень");
        row("1985-02-20 lunar year: the New Year's day", QDate(1985, 2, 20), "--chinese-year", "lunar", "Водолей",
            "Буйвол", "Вода");
        row("2024-02-06 calendar year", QDate(2024, 2, 6), "--chinese-year", "calendar", "Водолей", "Дракон", "Гроза");
        row("2024-02-06 lunar year", QDate(2024, 2, 6), "--chinese-year", "lunar", "Водолей", "Кот", "Гроза");
        row("1900-01-01 lunar year: still 1899", QDate(1900, 1, 1), "--chinese-year", "lunar", "Козерог", "Кабан",
            "Маис");
        row("2100-12-31 lunar year", QDate(2100, 12, 31), "--chinese-year", "lunar", "Козерог", "Обезьяна", "Смерть");
        row("2000-01-01 program Maya", QDate(2000, 1, 1), "--maya", "program", "Козерог", "Дракон", "Благоволение");
        row("2000-01-01 GMT: 11 Ik'", QDate(2000, 1, 1), "--maya", "gmt", "Козерог", "Дракон", "Ветер");
        row("2012-12-21 GMT: 4 Ajaw", QDate(2012, 12, 21), "--maya", "gmt", "Стрелец", "Дракон", "Предки");
        row("1900-01-01 GMT", QDate(1900, 1, 1), "--maya", "gmt", "Козерог", "Крыса", "Кремень");
        row("2100-12-31 GMT", QDate(2100, 12, 31), "--maya", "gmt", "Козерог", "Обезьяна", "Обезьяна");
        // The equinox of 2000 came at 10:35 Moscow time on 20 March; the table starts Овен on the 21st.
        row("2000-03-20 table", QDate(2000, 3, 20), "--zodiac", "table", "Рыбы", "Дракон", "Гриф");
        row("2000-03-20 Sun", QDate(2000, 3, 20), "--zodiac", "sun", "Овен", "Дракон", "Гриф");
        // The Sun entered Водолей at 05:57 Moscow time on 20 January 1985; the table starts it on the 21st.
        row("1985-01-20 Sun", QDate(1985, 1, 20), "--zodiac", "sun", "Водолей", "Буйвол", "Кремень");
        row("1985-07-15 Sun, mid-sign", QDate(1985, 7, 15), "--zodiac", "sun", "Рак", "Буйвол", "Ягуар");
        row("1900-01-01 Sun", QDate(1900, 1, 1), "--zodiac", "sun", "Козерог", "Крыса", "Маис");
        row("2100-12-31 Sun", QDate(2100, 12, 31), "--zodiac", "sun", "Козерог", "Обезьяна", "Смерть");
    }
    void signsUnderRules() {
        QFETCH(QDate, date);
        QFETCH(QString, option);
        QFETCH(QString, value);
        const BirthSigns signs = signsForDate(date, rulesOf(option, value));
        QTEST(signs.zodiak, "zodiak");
        QTEST(signs.china, "china");
        QTEST(signs.maja, "maja");
        const BirthSigns program = signsForDate(date);
        QCOMPARE(signs.zendAvest, program.zendAvest);
        QCOMPARE(signs.druid, program.druid);
        QCOMPARE(signs.vudu, program.vudu);
        QCOMPARE(signs.slav, program.slav);
        QCOMPARE(signs.kelt, program.kelt);
    }

    void chineseNewYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("newYear");
        QTest::newRow("1900") << 1900 << QDate(1900, 1, 31);
        QTest::newRow("1985") << 1985 << QDate(1985, 2, 20);
        QTest::newRow("2000") << 2000 << QDate(2000, 2, 5);
        QTest::newRow("2020") << 2020 << QDate(2020, 1, 25);
        QTest::newRow("2024") << 2024 << QDate(2024, 2, 10);
        QTest::newRow("first of the table") << 1899 << QDate(1899, 2, 10);
        QTest::newRow("last of the table") << 2101 << QDate(2101, 1, 29);
    }
    void chineseNewYear() {
        QFETCH(int, year);
        QTEST(zv::chineseNewYear(year), "newYear");
        QFETCH(QDate, newYear);
        QCOMPARE(chineseYearOf(newYear), year);
        QCOMPARE(chineseYearOf(newYear.addDays(-1)), year - 1);
    }

    // Outside the table there is no date, and a date's Chinese year is then its own year.
    void chineseNewYearOutsideTheTable() {
        QVERIFY(!zv::chineseNewYear(1898).isValid());
        QVERIFY(!zv::chineseNewYear(2102).isValid());
        QCOMPARE(chineseYearOf(QDate(1850, 1, 1)), 1850);
    }

    void tzolkinDays_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << 11 << QStringLiteral("Ik'");
        QTest::newRow("21 December 2012") << QDate(2012, 12, 21) << 4 << QStringLiteral("Ajaw");
        QTest::newRow("the day after") << QDate(2012, 12, 22) << 5 << QStringLiteral("Imix");
    }
    void tzolkinDays() {
        QFETCH(QDate, date);
        const TzolkinDay day = tzolkinDay(daySerial(date));
        QTEST(day.number, "number");
        QTEST(day.mayaName, "name");
        QCOMPARE(day.index, (daySerial(date) + 15) % 20);
    }

    void sunLongitudes() {
        // The March equinox of 2000: 20 March, 07:35 UT.
        const QDateTime before(QDate(2000, 3, 20), QTime(7, 30), QTimeZone::utc());
        const QDateTime after(QDate(2000, 3, 20), QTime(7, 40), QTimeZone::utc());
        QVERIFY(sunLongitude(before) > 359.9);
        QVERIFY(sunLongitude(after) < 0.1);
        const QDateTime equinox = sunIngress(0, before);
        QVERIFY(equinox > before && equinox < after);
        QCOMPARE(zodiacIndexOfLongitude(0.0), 0);
        QCOMPARE(zodiacIndexOfLongitude(29.999), 0);
        QCOMPARE(zodiacIndexOfLongitude(30.0), 1);
        QCOMPARE(zodiacIndexOfLongitude(359.9), 11);
        QCOMPARE(zodiacSignName(11), QStringLiteral("Рыбы"));
    }

    // W1..W4 and the digit text of both squares.
    void squares_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<int>>("classic");
        QTest::addColumn<int>("w3BeforeSign");
        QTest::addColumn<QString>("classicDigits");
        QTest::addColumn<QString>("programDigits");
        QTest::newRow("05.03.2004") << QDate(2004, 3, 5) << QList<int>{14, 5, 4, 4} << 4 << "0503200414544"
                                    << "53200414544";
        QTest::newRow("25.12.1985") << QDate(1985, 12, 25) << QList<int>{33, 6, 29, 11} << 29 << "251219853362911"
                                    << "25121985246268";
        QTest::newRow("09.01.2000: W3 below zero")
            << QDate(2000, 1, 9) << QList<int>{12, 3, 6, 6} << -6 << "0901200012366"
            << "91200033156";
        QTest::newRow("first day") << QDate(1900, 1, 1) << QList<int>{12, 3, 10, 1} << 10 << "01011900123101"
                                   << "111900123101";
        QTest::newRow("last day") << QDate(2100, 12, 31) << QList<int>{10, 1, 4, 4} << 4 << "3112210010144"
                                  << "31122100101527";
    }
    void squares() {
        QFETCH(QDate, date);
        const ClassicSquareNumbers n = classicSquareNumbers(date.day(), date.month(), date.year());
        QTEST((QList<int>{n.w1, n.w2, n.w3, n.w4}), "classic");
        QTEST(n.w3BeforeSign, "w3BeforeSign");
        QTEST(squareDigits(date.day(), date.month(), date.year(), SquareRule::Classic), "classicDigits");
        QTEST(squareDigits(date.day(), date.month(), date.year(), SquareRule::Program), "programDigits");
    }

    void ruleNames() {
        for (const RuleOptionInfo &info : ruleOptions()) {
            for (int choice = 0; choice < 2; ++choice) {
                QCOMPARE(ruleChoiceOfName(info.option, ruleChoiceName(info.option, choice)), choice);
                CalculationRules rules;
                setRuleChoice(rules, info.option, choice);
                QCOMPARE(ruleChoice(rules, info.option), choice);
                QCOMPARE(rules.isDefault(), choice == 0);
            }
            QVERIFY(!ruleChoiceOfName(info.option, QStringLiteral("Program")));
        }
        QCOMPARE(ruleChoiceLabel(RuleOption::ChineseYear, 1), QStringLiteral("по китайскому Новому году"));
    }

    // The working lists what the rule not chosen gives, only where it differs, in one sentence.
    void alternatives() {
        const QDate date(1985, 1, 20);
        const auto all = ruleAlternatives(date, {}, kScopeAll);
        const RuleAlternative *china = alternativeFor(all, RuleOption::ChineseYear);
        QVERIFY(china);
        QCOMPARE(china->result, QStringLiteral("Крыса"));
        QCOMPARE(china->text,
                 QStringLiteral(
                     "По китайскому лунному календарю год Буйвола начался 20 февраля 1985 г.; по нему вы — Крыса."));
        QCOMPARE(alternativeFor(all, RuleOption::Zodiac)->result, QStringLiteral("Водолей"));
        QCOMPARE(alternativeFor(all, RuleOption::Maya)->result, QStringLiteral("Ночь"));
        QVERIFY(alternativeFor(all, RuleOption::Maya)->text.contains(QStringLiteral("12 Ak'bal")));
        QCOMPARE(alternativeFor(all, RuleOption::Square)->result, QStringLiteral("20011985268224"));

        // Under the other rules the program's results become the alternatives.
        CalculationRules other;
        for (const RuleOptionInfo &info : ruleOptions())
            setRuleChoice(other, info.option, 1);
        const auto reversed = ruleAlternatives(date, other, kScopeAll);
        QCOMPARE(alternativeFor(reversed, RuleOption::ChineseYear)->result, QStringLiteral("Буйвол"));
        QVERIFY(
            alternativeFor(reversed, RuleOption::ChineseYear)->text.contains(QStringLiteral("По календарному году")));
        QCOMPARE(alternativeFor(reversed, RuleOption::Zodiac)->result, QStringLiteral("Козерог"));
        QCOMPARE(alternativeFor(reversed, RuleOption::Maya)->result, QStringLiteral("Кремень"));
        QCOMPARE(alternativeFor(reversed, RuleOption::Square)->result, QStringLiteral("2011985268145"));

        // Where the rules agree nothing is listed; the scope decides which systems count.
        const auto july = ruleAlternatives(QDate(1985, 7, 15), {}, kScopeAll);
        QVERIFY(!alternativeFor(july, RuleOption::ChineseYear));
        QVERIFY(!alternativeFor(july, RuleOption::Zodiac));
        const auto mayaOnly = ruleAlternatives(date, {}, systemInfo(System::Maja).scope);
        QVERIFY(!alternativeFor(mayaOnly, RuleOption::ChineseYear));
        QVERIFY(!alternativeFor(mayaOnly, RuleOption::Zodiac));
        QVERIFY(alternativeFor(mayaOnly, RuleOption::Maya));
        QVERIFY(alternativeFor(mayaOnly, RuleOption::Square));
    }

    void negativeW3IsNamed() {
        const auto alternatives = ruleAlternatives(QDate(2000, 1, 9), {}, kScopeAll);
        QVERIFY(alternativeFor(alternatives, RuleOption::Square)
                    ->text.contains(QStringLiteral("12 − 18 = −6, минус отброшен")));
    }

    // Notes for the header: a cusp day, a January–February birth, a classic square that differs.
    void notes_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<CalculationRules>("rules");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("kinds");
        const QString cusp = QString::number(int(ReadingNoteKind::ZodiacCusp));
        const QString china = QString::number(int(ReadingNoteKind::ChineseNewYear));
        const QString square = QString::number(int(ReadingNoteKind::SquareDiffers));
        CalculationRules classic;
        classic.square = SquareRule::Classic;
        QTest::newRow("cusp and before the New Year")
            << QDate(1985, 1, 20) << CalculationRules{} << kScopeAll << QStringList{cusp, china};
        QTest::newRow("February after the New Year")
            << QDate(2024, 2, 15) << CalculationRules{} << kScopeAll << QStringList{china};
        QTest::newRow("an ordinary day") << QDate(1985, 7, 15) << CalculationRules{} << kScopeAll << QStringList{};
        QTest::newRow("classic square that differs")
            << QDate(1985, 7, 15) << classic << kScopeAll << QStringList{square};
        QTest::newRow("only the Maya system")
            << QDate(1985, 1, 20) << CalculationRules{} << systemInfo(System::Maja).scope << QStringList{};
        QTest::newRow("the equinox day, table and Sun apart")
            << QDate(2000, 3, 20) << CalculationRules{} << systemInfo(System::Zodiac).scope << QStringList{cusp};
    }
    void notes() {
        QFETCH(QDate, date);
        QFETCH(CalculationRules, rules);
        QFETCH(int, scope);
        const std::vector<ReadingNote> notes = readingNotes(date, rules, scope);
        QTEST(kindsOf(notes), "kinds");
        for (const ReadingNote &note : notes)
            QVERIFY(!note.text.isEmpty());
    }

    void noteTexts() {
        const auto notes = readingNotes(QDate(1985, 1, 20), {}, kScopeAll);
        QCOMPARE(notes.at(1).text, QStringLiteral("Рождение до китайского Нового года (20 февраля 1985 г.): по "
                                                  "календарному году вы — Буйвол, по лунному календарю — Крыса."));
        QVERIFY(notes.at(0).text.contains(QStringLiteral("из знака «Козерог» в знак «Водолей»")));
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
