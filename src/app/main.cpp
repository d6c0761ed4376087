// Звездослов: the program entry.
#include "common/programentry.h"

int main(int argc, char *argv[]) { return zv::ui::runProgram(argc, argv); }
