#include "tform2.h"

#include "textlib/dataroot.h"
#include "textlib/indexfile.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zv::ui {
namespace {

struct ScopeEntry {
    const char16_t *text;
    int scope;
};

constexpr ScopeEntry kScopes[] = {
    {u"Все", 0},
    {u"Гороскоп Вуду", 4},
    {u"Гороскоп Древних Славян", 7},
    {u"Гороскоп Друидов", 5},
    {u"Гороскоп Зенд-Авесты", 3},
    {u"Гороскоп Кельтов", 8},
    {u"Гороскоп Майя", 6},
    {u"Знак Зодиака", 1},
    {u"Китайский гороскоп", 2},
    {u"Тайна имени", 9},
};

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent), TeThemeLabel2(new QLabel(QStringLiteral("Гороскоп "), this)),
      TeThemeComboBox2(new QComboBox(this)), TeThemeSpeedButton1(new QPushButton(this)),
      RadioButton3(new QRadioButton(QStringLiteral("Мужские имена   "), this)),
      RadioButton1(new QRadioButton(QStringLiteral("Женские имена  "), this)), NameList(new QListWidget(this)),
      MonthCalendar1(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Прозорец"));
    TeThemeLabel2->setObjectName(QStringLiteral("TeThemeLabel2"));
    TeThemeComboBox2->setObjectName(QStringLiteral("TeThemeComboBox2"));
    TeThemeComboBox2->addItems(scopeEntries());
    TeThemeComboBox2->setFixedWidth(121 + 60);
    TeThemeSpeedButton1->setObjectName(QStringLiteral("TeThemeSpeedButton1"));
    TeThemeSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    TeThemeSpeedButton1->setFlat(true);
    TeThemeSpeedButton1->setCursor(Qt::PointingHandCursor);
    TeThemeSpeedButton1->setToolTip(QStringLiteral("Составить прозорец"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton3->setChecked(true);
    NameList->setObjectName(QStringLiteral("NameList"));
    NameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NameList->setTextElideMode(Qt::ElideNone);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setDateRange(QDate(1900, 1, 1), QDate(2007, 12, 1));
    MonthCalendar1->setGridVisible(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(TeThemeLabel2, 0, 0);
    grid->addWidget(TeThemeComboBox2, 1, 0);
    grid->addWidget(TeThemeSpeedButton1, 1, 1);
    grid->addWidget(RadioButton3, 2, 0);
    grid->addWidget(RadioButton1, 3, 0);
    grid->addWidget(NameList, 4, 0, 1, 2);
    grid->addWidget(MonthCalendar1, 0, 2, 5, 1);
    setFixedSize(sizeHint());

    loadNameList(QStringLiteral("DataNM/pskNM.find"));
}

QStringList TForm2::scopeEntries() {
    QStringList entries;
    for (const ScopeEntry &entry : kScopes)
        entries << QString::fromUtf16(entry.text);
    return entries;
}

int TForm2::scopeOfEntry(const QString &entry) {
    for (const ScopeEntry &candidate : kScopes) {
        if (entry == QString::fromUtf16(candidate.text))
            return candidate.scope;
    }
    return 0;
}

void TForm2::loadNameList(const QString &indexPath) {
    const QStringList lines = readIndexLines(dataPath(indexPath));
    NameList->clear();
    NameList->addItem(QStringLiteral(" "));
    for (const QString &line : lines)
        NameList->addItem(dialogItemText(line));
}

} // namespace zv::ui
