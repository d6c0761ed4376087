#pragma once

#include <QTextEdit>

namespace zv::ui {

// A read-only rich-text pane: white background, vertical scroll bar, the shared context menu.
class TextPane : public QTextEdit {
    Q_OBJECT
public:
    explicit TextPane(const QString &objectName, QWidget *parent = nullptr);

    // The text of the pane's first paragraph.
    QString firstLine() const;
};

} // namespace zv::ui
