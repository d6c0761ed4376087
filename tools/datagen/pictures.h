#pragma once

#include <QImage>
#include <QString>

// Pictures of the data tree, drawn rather than shipped: every one is made from code and fonts that
// come with Debian, so the tree holds no borrowed art.
QImage drawZodiakPicture(int index, const QString &name);
QImage drawChinaPicture(int index, const QString &name);
QImage drawStarRating(int filled);
QImage drawBackground();
QImage drawTitlePicture();
QImage drawProgramIcon();
