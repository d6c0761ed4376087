#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A text source: UTF-8 lines, the first the title. Returns false when the file cannot be read.
bool readSourceLines(const QString &path, QStringList *lines);

// The RTF file of a text: one paragraph per source line.
QByteArray textToRtf(const QStringList &lines);

// An index: "Name=Name.rtf" per base name, in alphabetical order, Windows-1251 with CR LF.
QByteArray buildIndex(const QStringList &baseNames);
