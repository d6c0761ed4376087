#pragma once

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace zv::ui {

class AboutBox;
class BookmarksDialog;
class MainWindow;
class ProgressWindow;
class ReadingDialog;

// The five windows that live for the whole run.
struct ProgramWindows {
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<ReadingDialog> readingDialog;
    std::unique_ptr<ProgressWindow> progressWindow;
    std::unique_ptr<BookmarksDialog> bookmarksDialog;
    std::unique_ptr<AboutBox> aboutBox;

    ProgramWindows();
    ProgramWindows(ProgramWindows &&) noexcept;
    ProgramWindows &operator=(ProgramWindows &&) noexcept;
    ~ProgramWindows();

private:
    void release();
};

// Makes the windows in their fixed order — main window, reading dialog, progress window, bookmarks
// dialog, about box — telling `created` of each, and introduces the dialogs to the main window. The
// bookmarks dialog fills its list from the settings the main window read. Throws what the creation of a
// window throws.
ProgramWindows createProgramWindows(const QString &settingsDirectory,
                                    const std::function<void(QWidget *)> &created = {});

// The program's own start: the main window alone, each dialog made as createProgramWindows makes it
// but only when a command first needs it (see MainWindow::setDialogMakers). What a dialog needs from
// the data tree at start, the male name index the reading dialog lists, is still read here, so a
// broken data tree fails the start as it always did. Throws what the creation of the window throws.
std::unique_ptr<MainWindow> createMainWindowWithDialogsOnDemand(const QString &settingsDirectory);

} // namespace zv::ui
