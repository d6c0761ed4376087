#pragma once

#include <QStringList>

namespace zv::ui {

// The positions of the look list that the main window's "Окно" menu offers.
constexpr int kWindowsXpLook = 6;
constexpr int kOfficeXpLook = 7;

// The names of the looks, by position.
QStringList lookNames();
int lookCount();

// Gives the whole application look `position` at once: the Fusion style, the look's palette and one
// application style sheet. A position outside the list applies kWindowsXpLook. Text panes (QTextEdit,
// QTextBrowser, QPlainTextEdit) keep a white base and black text in every look. Needs a QApplication.
// Returns the position applied.
int applyLook(int position);

// The position last applied, or -1 while no look has been applied.
int currentLook();

} // namespace zv::ui
