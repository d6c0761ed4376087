#include "helpwindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zv::ui {

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Звездослов — помощь"));
    resize(720, 560);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    auto *back = new QPushButton(QStringLiteral("Назад"), this);
    auto *contents = new QPushButton(QStringLiteral("Содержание"), this);
    auto *close = new QPushButton(QStringLiteral("Закрыть"), this);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void HelpWindow::openContents(const QString &indexFile) {
    if (!QFileInfo::exists(indexFile)) {
        QMessageBox::warning(parentWidget(), QStringLiteral("Помощь"),
                             QStringLiteral("Не найден файл справки:\n%1").arg(indexFile));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(indexFile));
    show();
    raise();
    activateWindow();
}

} // namespace zv::ui
