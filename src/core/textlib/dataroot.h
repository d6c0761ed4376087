#pragma once

#include <QString>

namespace zv {

// The directory that holds the data tree, ending in "/". It is the program's own directory when the
// tree lies beside the program (a build), else <prefix>/share/zvezdoslov for an installed program.
QString dataRoot();

// Points every later lookup at another tree (the command line's --data, tests). Empty restores the default.
void setDataRoot(const QString &directory);

// The full path of a file of the data tree; either separator is accepted in `relative`.
QString dataPath(const QString &relative);

} // namespace zv
