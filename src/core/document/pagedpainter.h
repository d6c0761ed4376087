#pragma once

#include <QString>
#include <map>

class QPagedPaintDevice;
class QTextDocument;

namespace zv {

// Where a named anchor of a painted document landed: its page (from 0) and the top of its line in
// points from the page's top edge.
struct AnchorPlace {
    int page = 0;
    double top = 0;
};

// Lays `document` out on the pages of `device` (whatever page size, margins and resolution it has, with
// 2 cm more margin inside them and the page number centred under each page) and paints every page,
// the document itself left as it was. Returns where each anchor name of the document landed, or
// nothing when the device cannot be painted on.
std::map<QString, AnchorPlace> paintOnPages(const QTextDocument &document, QPagedPaintDevice &device,
                                            bool *painted = nullptr);

} // namespace zv
