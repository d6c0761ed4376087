#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdint>

namespace {

// A fixed-seed generator, so that every build draws the same sky.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    uint32_t m_state;
};

QPainterPath starPath(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void scatterStars(QPainter &painter, const QRectF &area, int count, uint32_t seed) {
    Lcg random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF p(area.left() + random.next() * area.width(), area.top() + random.next() * area.height());
        const double size = 0.4 + random.next() * 1.6;
        const int alpha = 90 + int(random.next() * 165);
        painter.setBrush(QColor(255, 250, 225, alpha));
        painter.drawEllipse(p, size, size);
    }
}

QFont font(const QString &family, int pixelSize, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawCaption(QPainter &painter, const QRect &box, const QString &text) {
    painter.setFont(font(QStringLiteral("DejaVu Sans"), 17, true));
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QImage drawZodiakPicture(int index, const QString &name) {
    // Fire, earth, air and water take turns around the zodiac, starting with Aries (fire).
    static const QColor kElementColours[4] = {QColor(214, 72, 38), QColor(92, 128, 52), QColor(70, 150, 210),
                                              QColor(40, 70, 160)};
    const QColor base = kElementColours[index % 4];
    QImage image(160, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(80, 70), 110);
    glow.setColorAt(0, base.lighter(160));
    glow.setColorAt(1, base.darker(170));
    painter.fillRect(image.rect(), glow);
    scatterStars(painter, image.rect(), 40, uint32_t(1000 + index));
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(80, 66), 50, 50);
    const QString glyph = QString(QChar(char16_t(0x2648 + index))); // ♈ .. ♓
    painter.setFont(font(QStringLiteral("DejaVu Sans"), 64));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 16, 160, 100), Qt::AlignCenter, glyph);
    drawCaption(painter, QRect(0, 122, 160, 32), name);
    return image;
}

QImage drawChinaPicture(int index, const QString &name) {
    QImage image(160, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 160);
    background.setColorAt(0, QColor(150, 20, 24));
    background.setColorAt(1, QColor(70, 8, 10));
    painter.fillRect(image.rect(), background);
    // The wheel of twelve years, the sign's own sector in gold.
    const QPointF centre(80, 64);
    const QRectF wheel(centre.x() - 52, centre.y() - 52, 104, 104);
    for (int sector = 0; sector < 12; ++sector) {
        const bool own = sector == index;
        painter.setPen(QPen(QColor(240, 200, 90), 1.2));
        painter.setBrush(own ? QColor(245, 196, 60) : QColor(120, 16, 20));
        painter.drawPie(wheel, int((90 - sector * 30) * 16), -30 * 16);
    }
    painter.setBrush(QColor(70, 8, 10));
    painter.drawEllipse(centre, 24, 24);
    painter.setFont(font(QStringLiteral("DejaVu Serif"), 28, true));
    painter.setPen(QColor(245, 196, 60));
    painter.drawText(QRectF(centre.x() - 24, centre.y() - 24, 48, 48), Qt::AlignCenter, name.left(1));
    drawCaption(painter, QRect(0, 122, 160, 32), name);
    return image;
}

QImage drawStarRating(int filled) {
    QImage image(110, 24, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        const QPainterPath star = starPath(QPointF(11 + i * 22, 12.5), 10, 4.2);
        painter.setPen(QPen(QColor(150, 110, 20), 1));
        painter.setBrush(i < filled ? QColor(250, 196, 30) : QColor(228, 228, 228));
        painter.drawPath(star);
    }
    return image;
}

QImage drawBackground() {
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor(6, 10, 40));
    sky.setColorAt(0.6, QColor(24, 34, 92));
    sky.setColorAt(1, QColor(68, 52, 110));
    painter.fillRect(image.rect(), sky);
    scatterStars(painter, image.rect(), 900, 7);
    // The band of the zodiac: a wide ellipse with its twelve signs.
    painter.setPen(QPen(QColor(255, 230, 160, 70), 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF band(112, 164, 800, 440);
    painter.drawEllipse(band);
    painter.setFont(font(QStringLiteral("DejaVu Sans"), 30));
    painter.setPen(QColor(255, 230, 160, 120));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6;
        const QPointF p(band.center().x() + band.width() / 2 * std::cos(angle),
                        band.center().y() - band.height() / 2 * std::sin(angle));
        painter.drawText(QRectF(p.x() - 24, p.y() - 24, 48, 48), Qt::AlignCenter, QString(QChar(char16_t(0x2648 + i))));
    }
    painter.setFont(font(QStringLiteral("Z003"), 96));
    painter.setPen(QColor(255, 236, 180, 200));
    painter.drawText(QRect(0, 300, 1024, 150), Qt::AlignCenter, QStringLiteral("Звездослов"));
    return image;
}

QImage drawTitlePicture() {
    QImage image(492, 277, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(246, 120), 300);
    glow.setColorAt(0, QColor(40, 60, 140));
    glow.setColorAt(1, QColor(8, 10, 40));
    painter.fillRect(image.rect(), glow);
    scatterStars(painter, image.rect(), 260, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 204, 60));
    painter.drawPath(starPath(QPointF(246, 70), 34, 14));
    painter.setFont(font(QStringLiteral("Z003"), 64));
    painter.setPen(QColor(255, 236, 180));
    painter.drawText(QRect(0, 110, 492, 90), Qt::AlignCenter, QStringLiteral("Звездослов"));
    painter.setFont(font(QStringLiteral("DejaVu Serif"), 16));
    painter.setPen(QColor(220, 220, 240));
    painter.drawText(QRect(0, 200, 492, 40), Qt::AlignCenter,
                     QStringLiteral("восемь гороскопов, тайна имени и квадрат Пифагора"));
    return image;
}

QImage drawProgramIcon() {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(64, 64), 64);
    glow.setColorAt(0, QColor(50, 70, 160));
    glow.setColorAt(1, QColor(10, 12, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QRectF(2, 2, 124, 124));
    painter.setBrush(QColor(250, 204, 60));
    painter.drawPath(starPath(QPointF(64, 66), 46, 19));
    return image;
}
