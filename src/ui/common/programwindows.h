#pragma once

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace zv::ui {

class TAboutBox;
class TForm1;
class TForm2;
class TForm4;
class TForm5;

// The five windows that live for the whole run.
struct ProgramWindows {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TAboutBox> aboutBox;

    ProgramWindows();
    ProgramWindows(ProgramWindows &&) noexcept;
    ProgramWindows &operator=(ProgramWindows &&) noexcept;
    ~ProgramWindows();
};

// Makes the windows in their fixed order — main window, reading dialog, progress window, bookmarks
// dialog, about box — telling `created` of each. The bookmarks dialog fills its list from the store the
// main window read. Throws what the creation of a window throws.
ProgramWindows createProgramWindows(const QString &settingsDirectory,
                                    const std::function<void(QWidget *)> &created = {});

} // namespace zv::ui
