#pragma once

namespace zv {

// Where the formatting of a reading reports its progress: a maximum, then one step per line.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void step() = 0;
};

} // namespace zv
