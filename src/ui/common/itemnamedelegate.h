#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zv::ui {

// Paints a list's rows as the style does (panel, selection, focus), with each name's text shaped once
// and kept: a catalogue opened again, or scrolled back, paints its names without laying them out anew.
// A name wider than its row is elided the usual way.
class ItemNameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QStaticText &shaped(const QString &text, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_shaped;
    mutable QFont m_font; // the font m_shaped was laid out in
};

} // namespace zv::ui
