#pragma once

#include "reading/readingprogress.h"

class QLabel;
class QProgressBar;

namespace zv::ui {

// A reading's progress shown in a label and a bar. The reading runs on the UI thread without returning
// to the event loop, so every change is painted at once.
class BarProgress final : public ReadingProgress {
public:
    enum class OnLabel { KeepPosition, ResetPosition };

    BarProgress(QLabel &label, QProgressBar &bar, OnLabel onLabel) : m_label(label), m_bar(bar), m_onLabel(onLabel) {}

    void setLabel(const QString &text) override;
    void setPosition(int position) override;
    void setMaximum(int maximum) override;
    void step() override;

private:
    void repaintNow();

    QLabel &m_label;
    QProgressBar &m_bar;
    OnLabel m_onLabel;
};

} // namespace zv::ui
