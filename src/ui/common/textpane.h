#pragma once

#include <QTextEdit>

class QMenu;

namespace zv::ui {

// A read-only rich-text pane: white background, vertical scroll bar, the shared context menu.
class TextPane : public QTextEdit {
    Q_OBJECT
public:
    explicit TextPane(const QString &objectName, QWidget *parent = nullptr);

    // The text of the pane's first paragraph.
    QString firstLine() const;

    // Gives the pane `document`, wrapped first at the width its text will have once the pane is
    // `paneWidth` wide: the text is laid out once, not at its old width and then again.
    void setDocumentAtWidth(QTextDocument *document, int paneWidth);
    // The width the text has in the pane when it is `paneWidth` wide.
    int textWidthAt(int paneWidth) const;

    // The menu the pane opens on a right click.
    void setContextMenu(QMenu *menu);

protected:
    // A new width wraps the text anew: the text that was at the top stays there.
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace zv::ui
