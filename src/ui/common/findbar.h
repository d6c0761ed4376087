#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class QToolButton;

namespace zv::ui {

// A small bar over the top right corner of a text pane that finds words in its text. Ctrl+F in the pane
// opens it; Enter and Shift+Enter go to the next and previous match, Esc closes it. Case is ignored and
// е and ё count as the same letter; every match is highlighted, the current one more strongly.
class FindBar : public QFrame {
    Q_OBJECT
public:
    // Gives `pane` a find bar, owned by the pane and made when first needed, with the pane's Ctrl+F, F3
    // and Shift+F3.
    static void attachTo(QTextEdit *pane);
    // The bar of a pane, made now if the pane was given one and it does not exist yet; nullptr when the
    // pane has none.
    static FindBar *of(QTextEdit *pane);

    explicit FindBar(QTextEdit *pane);

    // Shows the bar with the text field focused and selected, and finds its text again.
    void open();
    // Hides the bar, drops the highlights and gives the pane its focus back; the last match stays selected.
    void close();
    void findNext();
    void findPrevious();

    QLineEdit *field() const { return m_field; }
    int matchCount() const { return int(m_matches.size()); }
    int currentMatch() const { return m_current; } // index into the matches, -1 for none
    QString status() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void dropHighlights();
    void refreshIfStale();
    void goTo(int match);
    void highlight();
    void placeOverPane();

    QTextEdit *m_pane;
    QWidget *m_viewport = nullptr;
    QLineEdit *m_field;
    QLabel *m_status;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QTimer *m_refresh;
    QPointer<QTextDocument> m_searched; // the document the matches belong to
    QList<QTextCursor> m_matches;
    int m_current = -1;
    int m_anchor = 0; // where the search starts: the pane's cursor when the bar opened
};

} // namespace zv::ui
