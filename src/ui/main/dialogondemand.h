#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace zv::ui {

// A dialog the main window's commands use: either handed over ready-made, or made by its maker the
// first time a command reaches for it — asking whether there is one (`if (!dialog)`) or going through
// it. Dialogs nobody opens then cost nothing at start-up. A maker that fails (returns nullptr) is
// asked again the next time.
template <typename Dialog> class DialogOnDemand {
public:
    void set(Dialog *dialog) { m_dialog = dialog; }
    void setMaker(std::function<Dialog *()> make) { m_make = std::move(make); }

    // The dialog, made now if it has a maker and does not exist yet; nullptr when there is none.
    Dialog *get() {
        if (!m_dialog && m_make)
            m_dialog = m_make();
        return m_dialog;
    }
    // The dialog only if it has been made.
    Dialog *made() const { return m_dialog; }

    explicit operator bool() { return get() != nullptr; }
    Dialog *operator->() { return get(); }
    Dialog &operator*() { return *get(); }

private:
    QPointer<Dialog> m_dialog;
    std::function<Dialog *()> m_make;
};

} // namespace zv::ui
