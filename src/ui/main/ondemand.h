#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace zv::ui {

// A part of the main window its commands use — a dialog or a view: either handed over ready-made, or
// made by its maker the first time something reaches for it (asking whether there is one with
// `if (!part)`, or going through it). Parts nobody opens then cost nothing at start-up. A maker that
// fails (returns nullptr) is asked again the next time.
template <typename Part> class OnDemand {
public:
    void set(Part *part) { m_part = part; }
    void setMaker(std::function<Part *()> make) { m_make = std::move(make); }

    // The part, made now if it has a maker and does not exist yet; nullptr when there is none.
    Part *get() const {
        if (!m_part && m_make)
            m_part = m_make();
        return m_part;
    }
    // The part only if it has been made.
    Part *made() const { return m_part; }

    explicit operator bool() const { return get() != nullptr; }
    Part *operator->() const { return get(); }
    Part &operator*() const { return *get(); }

private:
    mutable QPointer<Part> m_part;
    std::function<Part *()> m_make;
};

} // namespace zv::ui
