#include "progresswindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zv::ui {

ProgressWindow::ProgressWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_label(new QLabel(QStringLiteral(" "), this)), m_bar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(QStringLiteral("Загрузка шрифта"));
    setModal(true);
    setCursor(Qt::WaitCursor);
    m_label->setObjectName(QStringLiteral("progressLabel"));
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setAccessibleName(QStringLiteral("Ход загрузки шрифта"));
    m_bar->setFixedSize(185, 16);
    m_bar->setTextVisible(false);
    m_bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    setFixedSize(sizeHint().expandedTo(QSize(214, 44)));
}

void ProgressWindow::keyPressEvent(QKeyEvent *event) {
    // Escape would close a dialog; this one closes when the work is done.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent *event) {
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void ProgressWindow::finish() {
    m_closing = true;
    done(QDialog::Accepted);
    m_closing = false;
}

} // namespace zv::ui
