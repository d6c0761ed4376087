#include "tform4.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zv::ui {

TForm4::TForm4(QWidget *parent) : QDialog(parent), TeThemeProgressBar1(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Подождите…"));
    setModal(true);
    TeThemeProgressBar1->setObjectName(QStringLiteral("TeThemeProgressBar1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Текст перестраивается в новом шрифте"), this));
    layout->addWidget(TeThemeProgressBar1);
    setFixedSize(320, 90);
}

} // namespace zv::ui
