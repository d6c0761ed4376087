#include "tform5.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

constexpr int kFillerBlanks = 145;

QPushButton *dialogButton(const QString &name, const QString &caption, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

TForm5::TForm5(const QStringList &table, int count, QWidget *parent)
    : QDialog(parent), TeThemeListBox1(new QListWidget(this)),
      TeThemeSpeedButton1(dialogButton(QStringLiteral("TeThemeSpeedButton1"), QStringLiteral("Новая "), this)),
      TeThemeSpeedButton2(dialogButton(QStringLiteral("TeThemeSpeedButton2"), QStringLiteral("К закладке "), this)),
      TeThemeSpeedButton3(dialogButton(QStringLiteral("TeThemeSpeedButton3"), QStringLiteral("Удалить"), this)),
      TeThemeSpeedButton4(dialogButton(QStringLiteral("TeThemeSpeedButton4"), QStringLiteral("Назад"), this)) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Закладки"));
    TeThemeListBox1->setObjectName(QStringLiteral("TeThemeListBox1"));
    TeThemeListBox1->setSortingEnabled(true);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {TeThemeSpeedButton1, TeThemeSpeedButton2, TeThemeSpeedButton3, TeThemeSpeedButton4})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(TeThemeListBox1, 1);
    layout->addLayout(buttons);
    connect(TeThemeSpeedButton4, &QPushButton::clicked, this, &QDialog::reject);
    TeThemeSpeedButton2->setEnabled(false);
    TeThemeSpeedButton3->setEnabled(false);

    for (int i = 0; i < count && i < table.size(); ++i) {
        if (!table[i].isEmpty())
            addEntry(table[i]);
    }
}

QString TForm5::displayName(const QString &entry) {
    const qsizetype filler = entry.indexOf(QString(kFillerBlanks, QLatin1Char(' ')));
    return filler < 0 ? entry : entry.left(filler);
}

void TForm5::addEntry(const QString &entry) {
    // The list shows the name only; the whole entry travels with the item.
    auto *item = new QListWidgetItem(displayName(entry));
    item->setData(Qt::UserRole, entry);
    TeThemeListBox1->addItem(item);
}

QStringList TForm5::entries() const {
    QStringList all;
    for (int i = 0; i < TeThemeListBox1->count(); ++i)
        all << TeThemeListBox1->item(i)->data(Qt::UserRole).toString();
    return all;
}

} // namespace zv::ui
