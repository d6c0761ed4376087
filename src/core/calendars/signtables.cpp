#include "signtables.h"

#include <array>

namespace zv {
namespace {

constexpr std::array<SignPeriod, 12> kZodiak{{
    {21, 3, 20, 4, u"Овен"},
    {21, 4, 21, 5, u"Телец"},
    {22, 5, 21, 6, u"Близнецы"},
    {22, 6, 22, 7, u"Рак"},
    {23, 7, 22, 8, u"Лев"},
    {23, 8, 22, 9, u"Дева"},
    {23, 9, 23, 10, u"Весы"},
    {24, 10, 22, 11, u"Скорпион"},
    {23, 11, 21, 12, u"Стрелец"},
    {22, 12, 20, 1, u"Козерог"},
    {21, 1, 20, 2, u"Водолей"},
    {21, 2, 20, 3, u"Рыбы"},
}};

constexpr std::array<SignPeriod, 40> kDruid{{
    {23, 12, 1, 1, u"Яблоня"},       {25, 6, 4, 7, u"Яблоня"},         {2, 1, 11, 1, u"Пихта"},
    {5, 7, 14, 7, u"Пихта"},         {12, 1, 24, 1, u"Вяз"},           {15, 7, 25, 7, u"Вяз"},
    {25, 1, 3, 2, u"Кипарис"},       {26, 7, 3, 8, u"Кипарис"},        {4, 2, 8, 2, u"Тополь"},
    {5, 8, 13, 8, u"Тополь"},        {9, 2, 18, 2, u"Картас южный"},   {14, 8, 23, 8, u"Картас южный"},
    {19, 2, 29, 2, u"Сосна"},        {24, 8, 2, 9, u"Сосна"},          {1, 3, 10, 3, u"Ива"},
    {3, 9, 12, 9, u"Ива"},           {11, 3, 20, 3, u"Липа"},          {13, 9, 22, 9, u"Липа"},
    {22, 3, 31, 3, u"Орешник"},      {24, 9, 3, 10, u"Орешник"},       {1, 4, 10, 4, u"Рябина"},
    {4, 10, 13, 10, u"Рябина"},      {11, 4, 20, 4, u"Клен"},          {4, 10, 23, 10, u"Клен"},
    {21, 4, 30, 4, u"Грецкий орех"}, {24, 10, 2, 11, u"Грецкий орех"}, {1, 5, 14, 5, u"Жасмин"},
    {3, 11, 11, 11, u"Жасмин"},      {15, 5, 24, 5, u"Каштан"},        {12, 11, 21, 11, u"Каштан"},
    {25, 5, 3, 6, u"Ясень"},         {22, 11, 1, 12, u"Ясень"},        {4, 6, 13, 6, u"Граб"},
    {2, 12, 11, 12, u"Граб"},        {14, 6, 23, 6, u"Инжир"},         {12, 12, 20, 12, u"Инжир"},
    {21, 3, 21, 3, u"Дуб"},          {24, 6, 24, 6, u"Береза"},        {23, 9, 23, 9, u"Маслина"},
    {21, 12, 22, 12, u"Бук"},
}};

// The Voodoo spirits and the Celtic flowers share one set of ranges.
constexpr std::array<SignPeriod, 36> kVudu{{
    {1, 1, 10, 1, u"Мадмуазель Шарлот"},
    {11, 1, 20, 1, u"Эшу Транка-Руас"},
    {21, 1, 31, 1, u"Ошала"},
    {1, 2, 10, 2, u"Ошун"},
    {11, 2, 19, 2, u"Йеманжа"},
    {20, 2, 29, 2, u"Эрзули"},
    {1, 3, 10, 3, u"Алакету"},
    {11, 3, 20, 3, u"Помба-Жира"},
    {21, 3, 31, 3, u"Да Капа Прета"},
    {1, 4, 10, 4, u"Ибежи"},
    {11, 4, 20, 4, u"Лалу"},
    {21, 4, 30, 4, u"Шанго"},
    {1, 5, 10, 5, u"Опин"},
    {11, 5, 21, 5, u"Огун"},
    {22, 5, 31, 5, u"Вара"},
    {1, 6, 11, 6, u"Зака"},
    {12, 6, 21, 6, u"Локо"},
    {22, 6, 1, 7, u"Гого"},
    {2, 7, 12, 7, u"Агонгон Гожа"},
    {13, 7, 23, 7, u"Элекун"},
    {24, 7, 2, 8, u"Оро"},
    {3, 8, 12, 8, u"Ошоси"},
    {13, 8, 23, 8, u"Рэй"},
    {24, 8, 2, 9, u"Омулу"},
    {3, 9, 11, 9, u"Обалуйе"},
    {12, 9, 22, 9, u"Ларойе"},
    {23, 9, 3, 10, u"Исери"},
    {4, 10, 13, 10, u"Апонаки"},
    {14, 10, 23, 10, u"Кеве Ле Дунжа"},
    {24, 10, 2, 11, u"Айеде"},
    {3, 11, 12, 11, u"Мама Бриджит"},
    {13, 11, 22, 11, u"Емалья"},
    {23, 11, 2, 12, u"Оураже"},
    {3, 12, 12, 12, u"Марабо"},
    {13, 12, 22, 12, u"Бон Бон"},
    {23, 12, 31, 12, u"Азака"},
}};

constexpr std::array<SignPeriod, 36> kKelt{{
    {1, 1, 10, 1, u"ГОРЕЧАВКА ЖЕЛТАЯ"},
    {11, 1, 20, 1, u"ЧЕРТОПОЛОХ"},
    {21, 1, 31, 1, u"БЕССМЕРТНИК"},
    {1, 2, 10, 2, u"ОМЕЛА"},
    {11, 2, 19, 2, u"КРАСАВКА"},
    {20, 2, 29, 2, u"МИМОЗА"},
    {1, 3, 10, 3, u"МАК"},
    {11, 3, 20, 3, u"ЛИЛИЯ"},
    {21, 3, 31, 3, u"НАПЕРСТЯНКА"},
    {1, 4, 10, 4, u"МАГНОЛИЯ"},
    {11, 4, 20, 4, u"ГОРТЕНЗИЯ"},
    {21, 4, 30, 4, u"ГЕОРГИН"},
    {1, 5, 10, 5, u"ЛАНДЫШ"},
    {11, 5, 21, 5, u"ПОРТУЛАК"},
    {22, 5, 31, 5, u"РОМАШКА"},
    {1, 6, 11, 6, u"КОЛОКОЛЬЧИК"},
    {12, 6, 21, 6, u"МАРГАРИТКА"},
    {22, 6, 1, 7, u"ТЮЛЬПАН"},
    {2, 7, 12, 7, u"КУВШИНКА"},
    {13, 7, 23, 7, u"ФИАЛКА"},
    {24, 7, 2, 8, u"ШИПОВНИК"},
    {3, 8, 12, 8, u"ПОДСОЛНУХ"},
    {13, 8, 23, 8, u"РОЗА"},
    {24, 8, 2, 9, u"ДЕЛЬФИНИУМ"},
    {3, 9, 11, 9, u"ГВОЗДИКА"},
    {12, 9, 22, 9, u"АСТРА"},
    {23, 9, 3, 10, u"ВЕРЕСК"},
    {4, 10, 13, 10, u"КАМЕЛИЯ"},
    {14, 10, 23, 10, u"СИРЕНЬ"},
    {24, 10, 2, 11, u"ФРЕЗИЯ"},
    {3, 11, 12, 11, u"ОРХИДЕЯ"},
    {13, 11, 22, 11, u"ПИОН"},
    {23, 11, 2, 12, u"ГЛАДИОЛУС"},
    {3, 12, 12, 12, u"ОДУВАНЧИК"},
    {13, 12, 22, 12, u"ЛОТОС"},
    {23, 12, 31, 12, u"ЭДЕЛЬВЕЙС"},
}};

constexpr std::array<const char16_t *, 12> kChina{
    u"Обезьяна", u"Петух", u"Собака", u"Кабан", u"Крыса",  u"Буйвол",
    u"Тигр",     u"Кот",   u"Дракон", u"Змея",  u"Лошадь", u"Коза",
};

constexpr std::array<const char16_t *, 32> kZendAvest{
    u"Барсук", u"Верблюд", u"Еж",       u"Лань",          u"Слон",    u"Конь",  u"Гепард",  u"Павлин",
    u"Лебедь", u"Рысь",    u"Осел",     u"Белый медведь", u"Орел",    u"Лиса",  u"Дельфин", u"Вепрь",
    u"Сова",   u"Сокол",   u"Олень",    u"Баран",         u"Мангуст", u"Волк",  u"Аист",    u"Паук",
    u"Змея",   u"Бобер",   u"Черепаха", u"Сорока",        u"Белка",   u"Ворон", u"Петух",   u"Бык",
};

constexpr std::array<const char16_t *, 20> kMaja{
    u"Крокодил", u"Ветер",  u"Ночь", u"Ящерица", u"Змей", u"Смерть", u"Олень",        u"Кролик",  u"Вода",  u"Собака",
    u"Обезьяна", u"Дорога", u"Маис", u"Ягуар",   u"Орел", u"Гриф",   u"Благоволение", u"Кремень", u"Гроза", u"Предки",
};

constexpr std::array<const char16_t *, 12> kNominativeMonths{
    u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
    u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь",
};

constexpr std::array<const char16_t *, 12> kGenitiveMonths{
    u"Января", u"Февраля", u"Марта",    u"Апреля",  u"Майя",   u"Июня",
    u"Июля",   u"Августа", u"Сентября", u"Октября", u"Ноября", u"Декабря",
};

QString yearsCaption(std::initializer_list<int> years) {
    QString caption = QStringLiteral("Года: ");
    bool first = true;
    for (int year : years) {
        if (!first)
            caption += QStringLiteral(", ");
        caption += QString::number(year);
        first = false;
    }
    return caption + QLatin1Char('.');
}

} // namespace

std::span<const SignPeriod> zodiakCalendar() { return kZodiak; }
std::span<const SignPeriod> druidCalendar() { return kDruid; }
std::span<const SignPeriod> vuduCalendar() { return kVudu; }
std::span<const SignPeriod> keltCalendar() { return kKelt; }

std::span<const char16_t *const> chinaSigns() { return kChina; }
std::span<const char16_t *const> zendAvestSigns() { return kZendAvest; }
std::span<const char16_t *const> majaSigns() { return kMaja; }

QString nominativeMonthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return staticText(kNominativeMonths[month - 1]);
}

QString genitiveMonthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return staticText(kGenitiveMonths[month - 1]);
}

int findPeriodRow(std::span<const SignPeriod> calendar, const QString &name) {
    for (size_t i = 0; i < calendar.size(); ++i) {
        if (calendar[i].signName() == name)
            return int(i);
    }
    return -1;
}

int findSignIndex(std::span<const char16_t *const> signs, const QString &name) {
    for (size_t i = 0; i < signs.size(); ++i) {
        if (QStringView(signs[i]) == name)
            return int(i);
    }
    return -1;
}

QString periodCaption(const SignPeriod &row) {
    return QStringLiteral("С %1 %2 по %3 %4")
        .arg(row.startDay)
        .arg(genitiveMonthName(row.startMonth))
        .arg(row.endDay)
        .arg(genitiveMonthName(row.endMonth));
}

QString chinaYearsCaption(int index) { return yearsCaption({index + 1956, index + 1968, index + 1980, index + 1992}); }

QString zendAvestYearsCaption(int index) { return yearsCaption({index + 1952, index + 1984}); }

} // namespace zv
