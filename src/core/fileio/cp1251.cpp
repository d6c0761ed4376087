#include "cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <utility>

namespace zv {
namespace {

constexpr const char *kCodec = "windows-1251";
// What the encoder writes for a character the code page lacks.
constexpr char kSubstitute = '\x1A';

using ReverseEntry = std::pair<char16_t, unsigned char>;

// Bytes 0x80..0xFF by the character they decode to, sorted for binary search.
const std::array<ReverseEntry, 128> &upperHalfByCharacter() {
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        char bytes[128];
        for (int b = 0; b < 128; ++b)
            bytes[b] = static_cast<char>(b + 0x80);
        const QString chars = decodeCp1251(QByteArrayView(bytes, 128));
        for (int b = 0; b < 128; ++b) {
            const char16_t c = chars.size() == 128 ? chars.at(b).unicode() : char16_t(0xFFFF);
            t[std::size_t(b)] = {c == QChar::ReplacementCharacter ? char16_t(0xFFFF) : c,
                                 static_cast<unsigned char>(b + 0x80)};
        }
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

} // namespace

QString decodeCp1251(QByteArrayView bytes) { return QStringDecoder(kCodec).decode(bytes); }

QByteArray encodeCp1251(QStringView text) {
    QByteArray bytes = QStringEncoder(kCodec).encode(text);
    if (!bytes.contains(kSubstitute))
        return bytes;
    // The encoder gives one byte per character (per surrogate pair): walk both side by side and put
    // "?" where a character had no byte, keeping a real U+001A as it is.
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size() && out < bytes.size(); ++i, ++out) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c == QChar(0x1A))
            continue;
        if (bytes[out] == kSubstitute)
            bytes[out] = '?';
    }
    return bytes;
}

unsigned char cp1251ByteOf(char16_t c) {
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    const auto &t = upperHalfByCharacter();
    const auto it = std::lower_bound(t.begin(), t.end(), ReverseEntry{c, 0});
    return it != t.end() && it->first == c ? it->second : 0;
}

} // namespace zv
