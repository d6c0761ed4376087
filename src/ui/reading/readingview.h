#pragma once

#include "core/reading/reading.h"
#include "core/reading/working.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QModelIndex;
class QSplitter;
class QTextDocument;
class QTreeView;

namespace zv::state {
class ReadingTreeModel;
}

namespace zv::ui {

class TextPane;
class TraitHeader;

// The result of a reading: the header with the traits and sign pictures, the tree of parts and sections
// (a view of the reading controller's model), and one text pane per part, of which one shows at a time.
// Moving through the tree shows each section and keeps the focus in the tree; Enter or F6 goes into the
// pane, and Esc or F6 there comes back.
class ReadingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanes = 10;

    explicit ReadingView(state::ReadingTreeModel *tree, QWidget *parent = nullptr);

    TraitHeader *header() const { return m_header; }
    QTreeView *tree() const { return m_tree; }
    QSplitter *splitter() const { return m_splitter; }

    // The pane of a part: one per horoscope system in reading order, then the name article and the fortune.
    TextPane *paneOfPart(const ReadingPart &part) const;
    // All ten panes in the order a new font is handed to them.
    std::array<TextPane *, kPanes> panesInFontOrder() const;
    // The pane that shows, which save and print act on.
    TextPane *currentPane() const;
    // The section selected in the tree, in the pane that shows it: from its heading to the next heading
    // that is not one of its subsections (`to` -1 for the text's end); a part's root spans its text.
    struct ShownSection {
        TextPane *pane = nullptr;
        int from = 0;
        int to = -1;
    };
    std::optional<ShownSection> shownSection() const;

    // Shows a finished reading (the tree model holds it already): traits, pictures, parts, node 0 selected.
    void present(const Reading &reading);
    // Shows the parts of a reading rebuilt in a new font, the node at `selectedNode` selected again and
    // shown at its section. Traits, pictures and the pane shown stay.
    void presentRebuilt(const Reading &rebuilt, int selectedNode);
    // Empties every pane.
    void clearReading();

    // Selects node 0, which shows its part from the start.
    void selectFirstNode();
    // The selected node's index in node order (0 when none is selected), and selecting by that index.
    int selectedNodeIndex() const;
    void selectNodeAt(int index);
    int nodeCount() const;

signals:
    // The pane that shows changed.
    void shownPaneChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PaneChoice {
        TextPane *pane = nullptr;
        bool switched = false;
    };
    void setPartDocuments(const Reading &reading);
    PaneChoice showPaneOfNode(const QModelIndex &node);
    void showOnly(TextPane *pane);
    void giveDocument(size_t slot);
    size_t slotOf(const TextPane *pane) const;
    void goToSection(const QModelIndex &node, TextPane *pane);
    void currentNodeChanged(const QModelIndex &node);
    void nodeActivated(const QModelIndex &node);
    void showWorking();

    TraitHeader *m_header;
    QSplitter *m_splitter;
    QTreeView *m_tree;
    state::ReadingTreeModel *m_model;
    std::array<TextPane *, kPanes> m_panes{}; // the horoscope systems in reading order, the name, the fortune
    // The reading's document of each pane, given to the pane when it shows: laying out the texts of
    // hidden panes was most of the cost of presenting a reading. Until then the pane holds its blank.
    std::array<std::shared_ptr<QTextDocument>, kPanes> m_documents{};
    std::array<QTextDocument *, kPanes> m_blanks{};
    std::array<int, kPanes> m_partOfSlot{}; // the reading's part each pane shows, -1 for none
    TextPane *m_shownPane = nullptr;        // the pane the tree showed last

    // The shown reading, for «Как посчитано»: how it was computed is worked out only when asked.
    std::optional<Reading> m_shownReading;
};

} // namespace zv::ui
