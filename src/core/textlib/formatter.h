#pragma once

#include "headinglist.h"
#include "textfont.h"

#include <QString>
#include <QStringList>
#include <vector>

class QTextDocument;

namespace zv {

class ProgressSink;

// One title or heading of a reading text: what the reading tree shows and where the pane scrolls to.
struct SectionNode {
    QString headingText;
    int nodeLevel = 0;
    int textPos = 0; // document position of the entry (a heading's: of its leading line break)
};

constexpr int kMaxSectionNodes = 500;

// Catalogue form: writes the whole text into `document` (emptied first).
void renderSignText(QTextDocument &document, const QStringList &lines, HeadingList &headings, int lastSlot,
                    const TextFont &font);

// Reading form: writes the text, fills `nodes` from `firstIndex` on (never past kMaxSectionNodes:
// later headings are still formatted but get no entry) and returns the index after the last one filled.
// `levelMode` 2 (Zodiac) and 3 (Chinese) put some heading slots on level 2; every other value none.
int renderReadingText(int levelMode, QTextDocument &document, const QStringList &lines, std::vector<SectionNode> &nodes,
                      int firstIndex, int lastSlot, HeadingList &headings, const TextFont &font,
                      ProgressSink *progress);

// The level of a heading slot under a level mode.
int headingLevel(int levelMode, int slot);

// The line the catalogue shows under a title: the sign's dates or years, or empty for kinds without.
QString signDateLine(const QString &baseName, int kind);

// Puts `line` in as the document's second paragraph, right under the title.
void insertDateLine(QTextDocument &document, const QString &line, const TextFont &font);

} // namespace zv
