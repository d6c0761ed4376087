#pragma once

#include <QByteArray>
#include <QString>

namespace zv {

// The outcome of reading a file that must be an ordinary file of bounded size.
struct RegularFileRead {
    enum class Status { Read, CannotOpen, TooLarge };
    Status status = Status::CannotOpen;
    QByteArray bytes; // whole file when Read
};

// Reads `path` when it is a regular file (symbolic links followed) of at most `maxBytes` bytes.
// Anything else — missing, unreadable, a directory, a FIFO, a device, a socket — is CannotOpen and
// is never waited for: the file is opened without blocking and looked at before a byte is read.
// A longer file is TooLarge once maxBytes + 1 bytes were read; no more is read.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

} // namespace zv
