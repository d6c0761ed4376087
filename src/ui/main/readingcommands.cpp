// Making a reading from the reading dialog, rebuilding it in a new font, and bookmarks of readings.
#include "mainwindow.h"

#include "catalogue/catalogueview.h"
#include "common/commandguard.h"
#include "dialogs/bookmarksdialog.h"
#include "dialogs/progresswindow.h"
#include "dialogs/readingdialog.h"
#include "reading/frozenreadingpanel.h"
#include "reading/readingview.h"
#include "reading/traitheader.h"

#include <QStackedWidget>

namespace zv::ui {
namespace {

// Progress of a reading, shown by the reading dialog.
class DialogProgress final : public ReadingProgress {
public:
    explicit DialogProgress(ReadingDialog &dialog) : m_dialog(dialog) {}
    void setLabel(const QString &text) override { m_dialog.showProgressLabel(text); }
    void setPosition(int position) override { m_dialog.setProgress(position, m_maximum); }
    void setMaximum(int maximum) override {
        m_maximum = maximum;
        m_dialog.setProgress(0, maximum);
    }
    void step() override { m_dialog.stepProgress(); }

private:
    ReadingDialog &m_dialog;
    int m_maximum = 100;
};

// Progress of a re-display, shown by the progress window.
class WindowProgress final : public ReadingProgress {
public:
    explicit WindowProgress(ProgressWindow &window) : m_window(window) {}
    void setLabel(const QString &text) override { m_window.showLabel(text); }
    void setPosition(int position) override { m_window.setProgress(position, m_maximum); }
    void setMaximum(int maximum) override {
        m_maximum = maximum;
        m_window.setProgress(0, maximum);
    }
    void step() override { m_window.stepProgress(); }

private:
    ProgressWindow &m_window;
    int m_maximum = 100;
};

TraitHeader::SignPicture headerPictureOf(System system) {
    return system == System::China ? TraitHeader::YearPicture : TraitHeader::ZodiacPicture;
}

} // namespace

void MainWindow::forgetReading() { m_reading.reset(); }

void MainWindow::freezeShownReading() {
    if (shownView() == View::Reading) {
        m_frozen->freeze(*m_readingView);
        showView(View::FrozenReading);
    }
}

void MainWindow::openReadingDialog() {
    if (!m_readingDialog)
        return;
    freezeShownReading();
    m_readingDialog->prepareForOpening();
    m_readingDialog->exec();
    // Closed without a new reading: the reading it covered shows again, as it was.
    if (shownView() == View::FrozenReading)
        showView(View::Reading);
}

void MainWindow::makeReadingFromDialog() {
    ReadingDialog &dialog = *m_readingDialog;
    ReadingRequest request;
    request.birthDate = dialog.birthDate();
    request.scope = dialog.scope();
    request.personName = dialog.personName();
    request.nameFile = dialog.nameFile();
    request.sex = dialog.femaleNames() ? NameSex::Female : NameSex::Male;
    DialogProgress progress(dialog);
    std::optional<Reading> made;
    // A file that cannot be read stops the reading; the dialog stays open and the reading shown stays.
    const bool done = runGuarded([&] { made = runReading(request, m_textFont, &progress); });
    dialog.finishRun();
    if (!done)
        return;
    presentReading(std::move(*made));
    dialog.accept();
}

void MainWindow::presentReading(Reading reading) {
    m_readingView->clearReading();
    TraitHeader &header = *m_readingView->header();
    for (int i = 0; i < TraitHeader::kTraits; ++i)
        header.setTrait(i, QPixmap::fromImage(reading.stars[size_t(i)].image), reading.traits[size_t(i)].hint);
    header.setSignPictureShown(TraitHeader::ZodiacPicture, false);
    header.setSignPictureShown(TraitHeader::YearPicture, false);
    for (const SignPicture &picture : reading.signPictures) {
        header.setSignPicture(headerPictureOf(picture.system), QPixmap::fromImage(picture.image), picture.hint);
        header.setSignPictureShown(headerPictureOf(picture.system), true);
    }
    for (const ReadingPart &part : reading.parts)
        m_readingView->setPartDocument(part.rootText, part.document);
    m_readingView->setTree(reading.tree);
    if (reading.visiblePart >= 0)
        m_readingView->showPaneAlone(m_readingView->paneOfRoot(reading.parts[size_t(reading.visiblePart)].rootText));
    m_reading = std::move(reading);
    showView(View::Reading);
    m_readingView->selectFirstNode();
    updateDocumentActions();
}

void MainWindow::changeTextFont(const TextFont &font) {
    applyTextFont(font);
    if (shownView() == View::Catalogue)
        runGuarded([this] { m_catalogue->reshowEntry(); });
    else if (shownView() == View::Reading && m_reading)
        redisplayReading();
}

void MainWindow::redisplayReading() {
    const int savedNode = m_readingView->selectedNodeIndex();
    freezeShownReading();
    std::optional<Reading> rebuilt;
    bool done = false;
    if (m_progressWindow) {
        m_progressWindow->setProgress(0, 100);
        m_progressWindow->open();
        WindowProgress progress(*m_progressWindow);
        done = runGuarded([&] { rebuilt = zv::redisplayReading(m_reading->record, m_textFont, &progress); });
        m_progressWindow->finish();
    } else {
        done = runGuarded([&] { rebuilt = zv::redisplayReading(m_reading->record, m_textFont); });
    }
    showView(View::Reading);
    if (!done)
        return; // the reading stays as it was, in its old font
    carryOverUnchanged(*rebuilt, *m_reading);
    for (const ReadingPart &part : rebuilt->parts)
        m_readingView->setPartDocument(part.rootText, part.document);
    m_readingView->setTree(rebuilt->tree);
    m_reading = std::move(rebuilt);
    m_readingView->selectNodeAt(savedNode);
    m_readingView->showSelectedAfterRebuild();
    updateDocumentActions();
}

std::optional<BookmarkData> MainWindow::bookmarkDataOfShownReading() const {
    if (shownView() != View::Reading || !m_reading)
        return std::nullopt;
    return bookmarkDataOf(*m_reading);
}

void MainWindow::reopenBookmark(const QString &entry) {
    if (!m_readingDialog)
        return;
    const ParsedBookmark parsed = parseBookmarkEntry(entry);
    if (!parsed.data) {
        showErrorBox(parsed.error);
        return;
    }
    const ReadingRequest request = readingRequestOf(*parsed.data);
    m_readingDialog->presetFromBookmark(request.scope, request.personName, request.nameFile,
                                        request.sex == NameSex::Female, request.birthDate);
    freezeShownReading();
    m_readingDialog->show();
    m_readingDialog->start();
    if (m_bookmarksDialog)
        m_bookmarksDialog->accept();
}

} // namespace zv::ui
