#pragma once

#include <QLabel>

namespace zv::ui {

// A picture or text that reacts to a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &objectName, QWidget *parent = nullptr) : QLabel(parent) {
        setObjectName(objectName);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        QLabel::mouseReleaseEvent(event);
        emit clicked();
    }
};

} // namespace zv::ui
