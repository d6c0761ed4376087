#pragma once

#include <QString>
#include <stdexcept>

namespace zv {

// A file that cannot be read or written. The operation that wanted it stops where it is; whoever shows
// errors to the user shows message() as it stands.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

    static FileError cannotOpen(const QString &path) {
        return FileError(QStringLiteral("Cannot open file %1").arg(path));
    }
    static FileError cannotWrite(const QString &path) {
        return FileError(QStringLiteral("Unable to write to %1").arg(path));
    }

private:
    QString m_message;
};

} // namespace zv
