#include "bookmarksdialog.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

constexpr int kEntryRole = Qt::UserRole;

QPushButton *dialogButton(const QString &name, const QString &caption, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

std::optional<QString> askNameInBox(QWidget *parent, const QString &proposed) {
    bool ok = false;
    const QString name = QInputDialog::getText(parent, QStringLiteral("Закладка"), QStringLiteral("Имя"),
                                               QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return std::nullopt;
    return name;
}

} // namespace

BookmarksDialog::BookmarksDialog(const QStringList &stored, QWidget *parent)
    : QDialog(parent), m_made(int(stored.size())), m_list(new QListWidget(this)),
      m_newButton(dialogButton(QStringLiteral("newBookmarkButton"), QStringLiteral("Новая "), this)),
      m_reopenButton(dialogButton(QStringLiteral("reopenBookmarkButton"), QStringLiteral("К закладке "), this)),
      m_deleteButton(dialogButton(QStringLiteral("deleteBookmarkButton"), QStringLiteral("Удалить"), this)),
      m_backButton(dialogButton(QStringLiteral("backButton"), QStringLiteral("Назад"), this)) {
    setObjectName(QStringLiteral("bookmarksDialog"));
    setWindowTitle(QStringLiteral("Закладки"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_list->setObjectName(QStringLiteral("bookmarkList"));
    m_list->setAccessibleName(QStringLiteral("Закладки"));
    m_list->setSortingEnabled(true);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_newButton, m_reopenButton, m_deleteButton, m_backButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    m_askName = [this](const QString &proposed) { return askNameInBox(this, proposed); };
    connect(m_newButton, &QPushButton::clicked, this, &BookmarksDialog::createBookmark);
    connect(m_reopenButton, &QPushButton::clicked, this, &BookmarksDialog::reopenSelected);
    connect(m_deleteButton, &QPushButton::clicked, this, &BookmarksDialog::deleteSelected);
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &BookmarksDialog::updateButtons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &BookmarksDialog::reopenSelected);

    for (const QString &entry : stored) {
        if (!entry.isEmpty() && m_list->count() < kMaxEntries)
            addEntry(entry);
    }
    updateButtons();
}

void BookmarksDialog::addEntry(const QString &entry) {
    // The list shows the name only; the whole entry travels with the item.
    auto *item = new QListWidgetItem(bookmarkDisplayName(entry));
    item->setData(kEntryRole, entry);
    m_list->addItem(item);
}

QStringList BookmarksDialog::entries() const {
    QStringList all;
    for (int i = 0; i < m_list->count(); ++i)
        all << m_list->item(i)->data(kEntryRole).toString();
    return all;
}

void BookmarksDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_list->clearSelection();
    updateButtons();
}

void BookmarksDialog::updateButtons() {
    m_newButton->setEnabled(m_shownReading && m_shownReading().has_value());
    const bool selected = !m_list->selectedItems().isEmpty();
    m_reopenButton->setEnabled(selected);
    m_deleteButton->setEnabled(selected);
}

void BookmarksDialog::createBookmark() {
    const std::optional<BookmarkData> readingData = m_shownReading ? m_shownReading() : std::nullopt;
    if (!readingData) {
        tell(QStringLiteral("Вы можете создавать новые закладки, нажав кнопку Прозорец и получив информацию о себе!"));
        return;
    }
    if (m_list->count() >= kMaxEntries) {
        tell(QStringLiteral("Закладок уже %1 — больше не поместится. Удалите ненужные.").arg(kMaxEntries));
        return;
    }
    const std::optional<QString> name = m_askName(proposedBookmarkName(m_made));
    if (!name)
        return;
    addEntry(formatBookmarkEntry(*name, *readingData));
    ++m_made;
}

void BookmarksDialog::tell(const QString &text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Создание закладок"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("bookmarkMessage"));
    box.exec();
}

void BookmarksDialog::deleteSelected() {
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    updateButtons();
}

void BookmarksDialog::selectEntry(int row) {
    m_list->setCurrentRow(row);
    updateButtons();
}

void BookmarksDialog::reopenSelected() {
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    emit reopenRequested(selected.first()->data(kEntryRole).toString());
}

} // namespace zv::ui
