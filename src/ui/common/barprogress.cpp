#include "barprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace zv::ui {
namespace {
constexpr qint64 kFrameMs = 16;
}

void BarProgress::setLabel(const QString &text) {
    m_label.setText(text);
    m_label.show();
    m_bar.show();
    if (m_onLabel == OnLabel::ResetPosition)
        m_position = 0;
    showNow();
}

void BarProgress::setPosition(int position) {
    m_position = std::clamp(position, 0, m_maximum);
    showNow();
}

void BarProgress::setMaximum(int maximum) {
    m_maximum = std::max(0, maximum);
    m_position = 0;
    showNow();
}

void BarProgress::step() {
    m_position = std::min(m_position + 1, m_maximum);
    showNow();
}

void BarProgress::showNow() {
    if (m_sincePainted.isValid() && m_sincePainted.elapsed() < kFrameMs)
        return;
    m_bar.setMaximum(m_maximum);
    m_bar.setValue(m_position);
    if (m_label.window()->isVisible()) {
        m_label.repaint();
        m_bar.repaint();
        m_sincePainted.start();
    }
}

} // namespace zv::ui
