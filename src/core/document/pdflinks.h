#pragma once

#include "pagedpainter.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace zv {

// Qt's PDF writer makes every link a web address, an in-document "#name" included, which no viewer
// follows. This turns each link to "#name" of a known anchor into a jump to that anchor's place
// (`pageHeight` in points, the page's full height). It appends an incremental update, as PDF allows,
// so the bytes Qt wrote stay untouched; a file it does not recognise comes back unchanged.
QByteArray linkAnchorsInside(const QByteArray &pdf, const std::map<QString, AnchorPlace> &anchors, double pageHeight);

} // namespace zv
