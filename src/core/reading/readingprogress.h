#pragma once

#include <QString>

namespace zv {

// Where a reading or a re-display shows how far it got: a label, a bar with position and maximum, one
// step per calendar row or formatted line, and a hint that now is a good moment to redraw. The reading
// dialog, the progress window, the command line and the tests implement it; every call does nothing
// unless overridden.
class ReadingProgress {
public:
    virtual ~ReadingProgress() = default;
    virtual void setLabel(const QString &text) { (void)text; }
    virtual void setMaximum(int maximum) { (void)maximum; }
    virtual void setPosition(int position) { (void)position; }
    // Advances the position by one.
    virtual void step() {}
    virtual void redraw() {}
};

} // namespace zv
