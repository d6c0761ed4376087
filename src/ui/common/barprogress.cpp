#include "barprogress.h"

#include <QLabel>
#include <QProgressBar>

namespace zv::ui {

void BarProgress::setLabel(const QString &text) {
    m_label.setText(text);
    m_label.show();
    m_bar.show();
    if (m_onLabel == OnLabel::ResetPosition)
        m_bar.setValue(0);
    repaintNow();
}

void BarProgress::setPosition(int position) {
    m_bar.setValue(position);
    repaintNow();
}

void BarProgress::setMaximum(int maximum) {
    m_bar.setMaximum(maximum);
    m_bar.setValue(0);
    repaintNow();
}

void BarProgress::step() { m_bar.setValue(std::min(m_bar.value() + 1, m_bar.maximum())); }

void BarProgress::repaintNow() {
    if (m_label.window()->isVisible()) {
        m_label.repaint();
        m_bar.repaint();
    }
}

} // namespace zv::ui
