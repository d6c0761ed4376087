#pragma once

#include <QDialog>

class QProgressBar;

namespace zv::ui {

// The small progress window shown while a reading is rebuilt in a new font.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QProgressBar *TeThemeProgressBar1;
};

} // namespace zv::ui
