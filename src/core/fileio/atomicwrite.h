#pragma once

#include <QByteArrayView>
#include <QString>

namespace zv {

// Replaces the file at `path` with `bytes`. The bytes go to a new file beside it, which is renamed
// over the old one only once every byte is written, so the old file stays whole whatever fails
// (full disk, file size limit, no permission, a kill). Returns false when the file was not
// replaced, with the system's reason in *reason when given.
bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString *reason = nullptr);

// Removes what a write to `path` left beside it when the program was killed between writing the
// new file and renaming it: regular files named like `path` + "." + six letters or digits.
void removeLeftoverTempFiles(const QString &path);

} // namespace zv
