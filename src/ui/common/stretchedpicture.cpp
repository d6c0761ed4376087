#include "stretchedpicture.h"

#include <QPainter>

namespace zv::ui {

StretchedPicture::StretchedPicture(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void StretchedPicture::setPicture(QPixmap picture) {
    m_picture = std::move(picture);
    update();
}

void StretchedPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

} // namespace zv::ui
