#pragma once

#include <QString>
#include <string>

namespace zv {

// A QString over text with static storage (the constant tables), without copying it.
inline QString staticText(const char16_t *text) {
    return QString::fromRawData(reinterpret_cast<const QChar *>(text),
                                qsizetype(std::char_traits<char16_t>::length(text)));
}

} // namespace zv
