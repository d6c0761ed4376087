// Reading the settings while the window is created and writing them when it closes.
#include "tform1.h"

#include "bookmarks/tform5.h"
#include "common/errorbox.h"
#include "looks/looks.h"

#include <QCloseEvent>
#include <QComboBox>

namespace zv::ui {
namespace {

TextFontSettings fontSettingsOf(const TextFont &font) {
    TextFontSettings settings;
    settings.name = font.font.family();
    settings.bold = font.font.bold();
    settings.italic = font.font.italic();
    settings.underline = font.font.underline();
    settings.strikeOut = font.font.strikeOut();
    settings.pointSize = font.font.pointSize() > 0 ? font.font.pointSize() : 12;
    settings.color = font.color;
    return settings;
}

} // namespace

void TForm1::loadSettings() {
    TeSwitcherComboBox1->addItems(lookNames());
    connect(TeSwitcherComboBox1, &QComboBox::currentIndexChanged, this, [](int position) { applyLook(position); });

    if (!m_settings.exists())
        m_settings.createDefaults(fontSettingsOf(TextFont::initial()));
    const Settings settings = m_settings.load();

    TextFont font;
    font.font = QFont(settings.font.name);
    font.font.setBold(settings.font.bold);
    font.font.setItalic(settings.font.italic);
    font.font.setUnderline(settings.font.underline);
    font.font.setStrikeOut(settings.font.strikeOut);
    // A size of 0 or less in the file cannot be used; the file's default stands in for it.
    font.font.setPointSize(settings.font.pointSize > 0 ? settings.font.pointSize : Settings().font.pointSize);
    font.color = settings.font.color;
    applyTextFont(font);

    const int look = settings.themeClass >= 0 && settings.themeClass < lookCount() ? settings.themeClass : kWindowsXpLook;
    if (TeSwitcherComboBox1->currentIndex() == look)
        applyLook(look);
    applyLookPosition(look);

    BookmarkCount = int(std::min<qsizetype>(settings.bookmarks.size(), kBookmarkSlots));
    for (int i = 0; i < BookmarkCount; ++i)
        BookmarkTable[i] = settings.bookmarks[i];
}

void TForm1::FormCloseQuery() {
    Settings settings;
    settings.font = fontSettingsOf(m_textFont);
    settings.themeClass = TeSwitcherComboBox1->currentIndex();
    if (m_bookmarks) {
        const QStringList entries = m_bookmarks->entries();
        BookmarkCount = int(std::min<qsizetype>(entries.size(), kBookmarkSlots));
        for (int i = 0; i < BookmarkCount; ++i)
            BookmarkTable[i] = entries[i];
    }
    settings.bookmarks = BookmarkTable.mid(0, BookmarkCount);
    m_settings.save(settings);
}

void TForm1::closeEvent(QCloseEvent *event) {
    // The window always closes; a settings file that cannot be written is reported with its path.
    try {
        FormCloseQuery();
    } catch (const SettingsError &error) {
        showErrorBox(error.message());
    }
    event->accept();
}

} // namespace zv::ui
