#include "itemnamedelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace zv::ui {
namespace {

// Enough for every name of the largest list; past it the texts are shaped afresh.
constexpr qsizetype kMaxShaped = 20000;

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem &option) {
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

const QStaticText &ItemNameDelegate::shaped(const QString &text, const QFont &font) const {
    if (font != m_font || m_shaped.size() >= kMaxShaped) {
        m_shaped.clear();
        m_font = font;
    }
    auto found = m_shaped.find(text);
    if (found == m_shaped.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        staticText.prepare(QTransform(), font);
        found = m_shaped.insert(text, staticText);
    }
    return *found;
}

void ItemNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QString text = opt.text;
    opt.text.clear(); // the style paints the panel, the selection and the focus; the text is ours
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = colorGroupOf(opt);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    const QStaticText &staticText = shaped(text, opt.font);
    const QSizeF size = staticText.size();
    if (size.width() <= textRect.width()) {
        const qreal top = textRect.top() + (textRect.height() - size.height()) / 2;
        painter->drawStaticText(QPointF(textRect.left(), top), staticText);
    } else {
        const QString elided = QFontMetrics(opt.font).elidedText(text, opt.textElideMode, textRect.width());
        painter->drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, elided);
    }
    painter->restore();
}

} // namespace zv::ui
