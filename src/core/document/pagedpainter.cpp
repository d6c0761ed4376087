#include "pagedpainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace zv {
namespace {

constexpr double kMarginCm = 2.0;

std::map<QString, AnchorPlace> anchorPlaces(const QTextDocument &laidOut, QSizeF page, double pointsPerPixel,
                                            double paintTopPoints) {
    std::map<QString, AnchorPlace> places;
    const QAbstractTextDocumentLayout *layout = laidOut.documentLayout();
    for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (names.isEmpty())
                continue;
            const double top = layout->blockBoundingRect(block).top();
            const int pageIndex = int(top / page.height());
            const AnchorPlace place{pageIndex, paintTopPoints + (top - pageIndex * page.height()) * pointsPerPixel};
            for (const QString &name : names)
                places.emplace(name, place);
        }
    }
    return places;
}

} // namespace

std::map<QString, AnchorPlace> paintOnPages(const QTextDocument &document, QPagedPaintDevice &device, bool *painted) {
    if (painted)
        *painted = false;
    // The painter first: a device reports its true size and resolution only once painting has begun.
    QPainter painter;
    if (!painter.begin(&device))
        return {};
    // A copy laid out in the device's own units, so fonts and pictures come out at its resolution.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    layout->setPaintDevice(&device);
    const double dpi = device.logicalDpiY();
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    // Frame lengths are counted at the screen's 96 dots per inch and scaled to the device by the layout.
    frame.setMargin(kMarginCm / 2.54 * 96);
    copy->rootFrame()->setFrameFormat(frame);
    const QSizeF page(device.width(), device.height());
    copy->setPageSize(page);

    const int pages = copy->pageCount();

    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        painter.save();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();

        painter.setFont(copy->defaultFont());
        painter.setPen(Qt::black);
        const double margin = kMarginCm / 2.54 * dpi;
        painter.drawText(QRectF(0, page.height() - margin, page.width(), margin / 2), Qt::AlignCenter,
                         QString::number(index + 1));
    }
    painter.end();
    if (painted)
        *painted = true;
    const double paintTop = device.pageLayout().paintRect(QPageLayout::Point).top();
    return anchorPlaces(*copy, page, 72.0 / dpi, paintTop);
}

} // namespace zv
