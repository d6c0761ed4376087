#pragma once

#include <QPixmap>
#include <QWidget>

namespace zv::ui {

// A picture stretched over the whole widget. Drawn scaled at each paint, so only the picture itself is
// kept — a label with scaled contents keeps two more copies of it, one of them at full size.
class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget *parent = nullptr);

    void setPicture(QPixmap picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace zv::ui
