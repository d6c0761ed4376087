#pragma once

#include <QDialog>

class QTextBrowser;

namespace zv::ui {

// The program's help: its HTML pages in a browser window of their own.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the contents page; a missing help file is reported with its path.
    void openContents(const QString &indexFile);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace zv::ui
