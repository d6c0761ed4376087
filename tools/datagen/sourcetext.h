#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A text source: UTF-8 lines, the first the title. Returns false when the file cannot be read.
bool readSourceLines(const QString &path, QStringList *lines);

// The RTF file of a text: one paragraph per source line.
QByteArray textToRtf(const QStringList &lines);

// An index: "Name=Name.rtf" per base name, Windows-1251 with CR LF. Names listed in `order` come first
// in that order (the picture strips show signs in their cycle), the rest alphabetically.
QByteArray buildIndex(const QStringList &baseNames, const QStringList &order = {});
