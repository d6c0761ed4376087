#include "programwindows.h"

#include "about/taboutbox.h"
#include "bookmarks/tform5.h"
#include "main/tform1.h"
#include "reading_dialog/tform2.h"
#include "reading_dialog/tform4.h"

namespace zv::ui {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows &&) noexcept = default;
ProgramWindows &ProgramWindows::operator=(ProgramWindows &&) noexcept = default;

ProgramWindows::~ProgramWindows() {
    // The dialogs hang in the main window's object tree; release them first.
    aboutBox.reset();
    form5.reset();
    form4.reset();
    form2.reset();
    form1.reset();
}

ProgramWindows createProgramWindows(const QString &settingsDirectory, const std::function<void(QWidget *)> &created) {
    const auto tell = [&](QWidget *window) {
        if (created)
            created(window);
    };
    ProgramWindows windows;
    windows.form1 = std::make_unique<TForm1>(settingsDirectory);
    tell(windows.form1.get());
    windows.form2 = std::make_unique<TForm2>(windows.form1.get());
    tell(windows.form2.get());
    windows.form4 = std::make_unique<TForm4>(windows.form1.get());
    tell(windows.form4.get());
    windows.form5 = std::make_unique<TForm5>(windows.form1->BookmarkTable, windows.form1->BookmarkCount,
                                             windows.form1.get());
    tell(windows.form5.get());
    windows.aboutBox = std::make_unique<TAboutBox>(windows.form1.get());
    tell(windows.aboutBox.get());
    windows.form1->setBookmarksDialog(windows.form5.get());
    windows.form1->setAboutBox(windows.aboutBox.get());
    return windows;
}

} // namespace zv::ui
