#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zv {

// The font of the text panes as the settings file keeps it.
struct TextFontSettings {
    QString name = QStringLiteral("MS Sans Serif");
    bool bold = false, italic = false, underline = false, strikeOut = false;
    int pointSize = 8;
    // An invalid colour stands for the system's window-text colour (stored as black).
    QColor color = QColor(0, 0, 128);
};

// Everything the program keeps between runs.
struct Settings {
    TextFontSettings font;
    int themeClass = 6; // position in the theme list: 6 "Windows XP", 7 "Office XP"
    // The bookmark store: slots 0..Count-1 of section "Zakladka", empty slots kept.
    QStringList bookmarks;
};

// The settings file cannot be written; message() is the text to show.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The settings file "zodiak.ini" (Windows-1251, CR LF, ini format) in the per-user configuration
// directory. Writing changes only the lines it writes; the rest of the file stays byte for byte.
class SettingsFile {
public:
    static constexpr int kMaxBookmarks = 500; // slots of the bookmark store
    static constexpr int kMaxPointSize = 16;  // a larger size read from the file is lowered to this

    explicit SettingsFile(QString directory = defaultDirectory());

    static QString defaultDirectory(); // $XDG_CONFIG_HOME/zvezdoslov (~/.config/zvezdoslov)
    QString directory() const { return m_directory; }
    QString path() const;      // <directory>/zodiak.ini
    QString atlasPath() const; // <directory>/atlas.ini, only ever deleted
    bool exists() const;

    // When the file is missing: writes Name, Bold, Italic, Underline, StrikeOut, Size and Color of
    // designFont, then Class=6 and Count=0. Throws SettingsError("Unable to write to <path>").
    void createDefaults(const TextFontSettings &designFont);
    // A missing file or key reads as its default.
    Settings load() const;
    // Deletes atlas.ini, then writes the font, the theme and the bookmarks. Throws SettingsError
    // ("Unable to write to <path>") and leaves the previous file as it was when it cannot write.
    void save(const Settings &settings);

private:
    QByteArray readExisting() const;
    void writeFile(const QByteArray &bytes);

    QString m_directory;
};

// Index of a colour among the sixteen standard colours: 1..16, 0 when it is none of them.
// An invalid colour (the system's window-text colour) is 1, black.
int colorIndexOf(const QColor &color);
// The colour of an index; any index outside 2..16 gives black.
QColor colorOfIndex(int index);

} // namespace zv
