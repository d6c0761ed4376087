#include "textpane.h"

#include "findbar.h"

#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace zv::ui {

TextPane::TextPane(const QString &objectName, QWidget *parent) : QTextEdit(parent) {
    setObjectName(objectName);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    setPalette(white);
    QFont design(QStringLiteral("Monotype Corsiva"));
    design.setPixelSize(16);
    setFont(design);
    FindBar::attachTo(this);
}

QString TextPane::firstLine() const { return document()->firstBlock().text(); }

void TextPane::resizeEvent(QResizeEvent *event) {
    const bool rewrapped = event->oldSize().width() != event->size().width();
    if (!rewrapped || verticalScrollBar()->value() == 0) {
        QTextEdit::resizeEvent(event);
        return;
    }
    // The position at the top left, and how far its line stands from the top (above it when the top
    // falls into the space before a heading), are kept.
    const QTextCursor top = cursorForPosition(QPoint(0, 0));
    const int offset = cursorRect(top).top();
    QTextEdit::resizeEvent(event);
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + cursorRect(top).top() - offset);
}

int TextPane::textWidthAt(int paneWidth) const {
    // The scroll bar is always there, so the text's width follows from the pane's alone.
    return paneWidth - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
}

void TextPane::setDocumentAtWidth(QTextDocument *document, int paneWidth) {
    const int textWidth = textWidthAt(paneWidth);
    if (textWidth > 0 && document->textWidth() != textWidth)
        document->setTextWidth(textWidth);
    setDocument(document);
}

void TextPane::setContextMenu(QMenu *menu) {
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(viewport()->mapToGlobal(at)); });
}

} // namespace zv::ui
