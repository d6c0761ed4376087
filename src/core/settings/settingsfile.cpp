#include "settingsfile.h"

#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <optional>

namespace zv {

namespace {

const char *const kFont = "Font";
const char *const kTheme = "Theme";
const char *const kBookmarks = "Zakladka";

constexpr int kDefaultColorIndex = 5; // navy
constexpr int kDefaultThemeClass = 6;

// The sixteen standard colours, index 1..16.
constexpr std::array<QRgb, 16> kStandardColors = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(0, 255, 0),   qRgb(255, 255, 0), qRgb(255, 0, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QString decode(const QByteArray &bytes) { return QStringDecoder("windows-1251").decode(bytes); }
// Characters outside the code page become "?", as with the platform's conversion.
QByteArray encode(const QString &text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    if (!bytes.contains('\x1A'))
        return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += '?';
            ++i;
            continue;
        }
        const QByteArray one = encoder.encode(QStringView(text).sliced(i, 1));
        bytes += (one == "\x1A" && c != QChar(0x1A)) ? QByteArray("?") : one;
    }
    return bytes;
}

QByteArray bookmarkKey(int n) { return "zak" + QByteArray::number(n); }

// A whole decimal number, or nothing.
std::optional<int> toInt(const std::optional<QByteArray> &text) {
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int number = text->toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_ini(bytes) {}
    std::optional<QByteArray> value(const char *section, const char *key) const { return m_ini.value(section, key); }
    int integer(const char *section, const char *key, int defaultValue) const {
        return toInt(value(section, key)).value_or(defaultValue);
    }
    QString text(const char *section, const char *key, const QString &defaultValue) const {
        const auto bytes = value(section, key);
        return bytes ? decode(*bytes) : defaultValue;
    }

private:
    IniReader m_ini;
};

class Writer {
public:
    explicit Writer(const QByteArray &bytes) : m_doc(bytes) {}
    void text(const char *section, const QByteArray &key, const QString &value) {
        m_doc.setValue(section, key, encode(value));
    }
    void integer(const char *section, const char *key, int value) {
        m_doc.setValue(section, key, QByteArray::number(value));
    }
    QByteArray bytes() const { return m_doc.bytes(); }

private:
    IniDocument m_doc;
};

// The font keys, in the order in which they are written. "Color" only for one of the sixteen
// colours; otherwise the stored value stays.
void writeFont(Writer &writer, const TextFontSettings &font) {
    writer.text(kFont, "Name", font.name);
    writer.integer(kFont, "Bold", font.bold ? 1 : 0);
    writer.integer(kFont, "Italic", font.italic ? 1 : 0);
    writer.integer(kFont, "Underline", font.underline ? 1 : 0);
    writer.integer(kFont, "StrikeOut", font.strikeOut ? 1 : 0);
    writer.integer(kFont, "Size", font.pointSize);
    if (const int index = colorIndexOf(font.color); index != 0)
        writer.integer(kFont, "Color", index);
}

QString unableToWrite(const QString &path) { return QStringLiteral("Unable to write to %1").arg(path); }

} // namespace

SettingsError::SettingsError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

int colorIndexOf(const QColor &color) {
    if (!color.isValid())
        return 1;
    const QRgb rgb = color.rgb() & RGB_MASK;
    for (std::size_t i = 0; i < kStandardColors.size(); ++i) {
        if ((kStandardColors[i] & RGB_MASK) == rgb)
            return int(i) + 1;
    }
    return 0;
}

QColor colorOfIndex(int index) {
    if (index < 2 || index > int(kStandardColors.size()))
        return QColor(kStandardColors[0]);
    return QColor(kStandardColors[std::size_t(index - 1)]);
}

SettingsFile::SettingsFile(QString directory) : m_directory(std::move(directory)) {}

QString SettingsFile::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zvezdoslov");
}

QString SettingsFile::path() const { return m_directory + QStringLiteral("/zodiak.ini"); }

QString SettingsFile::atlasPath() const { return m_directory + QStringLiteral("/atlas.ini"); }

bool SettingsFile::exists() const { return QFileInfo::exists(path()); }

void SettingsFile::createDefaults(const TextFontSettings &designFont) {
    if (exists())
        return;
    Writer writer{QByteArray()};
    writeFont(writer, designFont);
    writer.integer(kTheme, "Class", kDefaultThemeClass);
    writer.integer(kBookmarks, "Count", 0);
    writeFile(writer.bytes());
}

Settings SettingsFile::load() const {
    QFile file(path());
    const Reader reader(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());

    Settings settings;
    TextFontSettings &font = settings.font;
    font.name = reader.text(kFont, "Name", QStringLiteral("MS Sans Serif"));
    // Styles are only ever added: any non-zero number sets one.
    font.bold = reader.integer(kFont, "Bold", 0) != 0;
    font.italic = reader.integer(kFont, "Italic", 0) != 0;
    font.underline = reader.integer(kFont, "Underline", 0) != 0;
    font.strikeOut = reader.integer(kFont, "StrikeOut", 0) != 0;
    // A size of zero or below is passed on as it is; the font's user decides what it means.
    font.pointSize = std::min(reader.integer(kFont, "Size", 8), kMaxPointSize);
    // A missing key is navy; any other text that is not one of the indexes 2..16 is black.
    const auto color = reader.value(kFont, "Color");
    font.color = colorOfIndex(color ? toInt(color).value_or(0) : kDefaultColorIndex);

    settings.themeClass = reader.integer(kTheme, "Class", kDefaultThemeClass);

    // The store has kMaxBookmarks slots: a larger count reads that many.
    const int count = std::clamp(reader.integer(kBookmarks, "Count", 0), 0, kMaxBookmarks);
    settings.bookmarks.reserve(count);
    for (int n = 0; n < count; ++n)
        settings.bookmarks.append(reader.text(kBookmarks, bookmarkKey(n).constData(), QString()));
    return settings;
}

void SettingsFile::save(const Settings &settings) {
    QFile::remove(atlasPath()); // the result does not matter

    Writer writer(readExisting());
    writeFont(writer, settings.font);
    writer.integer(kTheme, "Class", settings.themeClass);
    // The store has kMaxBookmarks slots: of a longer list only the first ones are written.
    // Keys "zak" + n from Count on stay in the file as they are and are never read.
    const int count = int(std::min<qsizetype>(settings.bookmarks.size(), kMaxBookmarks));
    writer.integer(kBookmarks, "Count", count);
    for (int n = 0; n < count; ++n)
        writer.text(kBookmarks, bookmarkKey(n), settings.bookmarks[n]);
    writeFile(writer.bytes());
}

QByteArray SettingsFile::readExisting() const {
    QFile file(path());
    if (!file.exists())
        return {};
    // A file that is there but cannot be read is not replaced: its other lines would be lost.
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(unableToWrite(path()));
    return file.readAll();
}

void SettingsFile::writeFile(const QByteArray &bytes) {
    const QString target = path();
    // A new file beside the old one, renamed over it only when it was written in full. Unbuffered:
    // a buffered short write (file size limit, full disk) can pass unnoticed and still be committed.
    QSaveFile file(target);
    if (!QDir().mkpath(m_directory) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        throw SettingsError(unableToWrite(target));
    }
}

} // namespace zv
