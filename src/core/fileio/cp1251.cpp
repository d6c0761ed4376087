#include "cp1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace zv {
namespace {

// The character of every byte, asked of the platform's converter once: a table lookup per byte is
// far cheaper than a converter per call, and settings and index files decode many short strings.
const std::array<char16_t, 256> &characterOfByte() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        char bytes[256];
        for (int b = 0; b < 256; ++b)
            bytes[b] = static_cast<char>(b);
        const QString chars = QStringDecoder("windows-1251").decode(QByteArrayView(bytes, 256));
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = chars.size() == 256 ? chars.at(b).unicode() : char16_t(QChar::ReplacementCharacter);
        return t;
    }();
    return table;
}

using ReverseEntry = std::pair<char16_t, unsigned char>;

// Bytes 0x80..0xFF by the character they decode to, sorted for binary search.
const std::array<ReverseEntry, 128> &upperHalfByCharacter() {
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char16_t c = characterOfByte()[std::size_t(b)];
            // A byte without a character would map from U+FFFD; U+FFFF never occurs in text.
            t[std::size_t(b - 0x80)] = {c == QChar::ReplacementCharacter ? char16_t(0xFFFF) : c,
                                        static_cast<unsigned char>(b)};
        }
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

} // namespace

QString decodeCp1251(QByteArrayView bytes) {
    const auto &table = characterOfByte();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    // Four bytes a turn: the loop's own counting and branching cost as much as a byte's lookup.
    for (; end - in >= 4; in += 4, out += 4) {
        out[0] = table[in[0]];
        out[1] = table[in[1]];
        out[2] = table[in[2]];
        out[3] = table[in[3]];
    }
    for (; in != end; ++in)
        *out++ = table[*in];
    return text;
}

QByteArray encodeCp1251(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += char(c);
        } else if (const unsigned char b = cp1251ByteOf(c)) {
            bytes += char(b);
        } else {
            // A surrogate pair is one character and becomes one "?".
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            bytes += '?';
        }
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
