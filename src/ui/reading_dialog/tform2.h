#pragma once

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {

// The reading dialog «Прозорец»: what a reading covers, for which name and birth date.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // The system list entries in list order and the scope each one stands for.
    static QStringList scopeEntries();
    static int scopeOfEntry(const QString &entry);

    // Fills the name list from an index of the name encyclopedia: a blank entry, then one per line.
    void loadNameList(const QString &indexPath);

    QLabel *TeThemeLabel2;
    QComboBox *TeThemeComboBox2;
    QPushButton *TeThemeSpeedButton1;
    QRadioButton *RadioButton3; // male names
    QRadioButton *RadioButton1; // female names
    QListWidget *NameList;
    QCalendarWidget *MonthCalendar1;
};

} // namespace zv::ui
