#pragma once

namespace zv::ui {

// The whole program: fonts, translations, the five windows, the event loop. With `quitWhenShown`
// it returns as soon as the main window is first shown (start-up timing).
int runProgram(int argc, char *argv[], bool quitWhenShown = false);

} // namespace zv::ui
