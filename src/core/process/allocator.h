#pragma once

namespace zv {

// Keeps memory the program frees for its next use instead of handing it back to the system at once.
// Opening a catalogue or making a reading builds and drops megabytes of strings; returned to the
// system after each, every page of them is faulted in anew the next time, which costs more than
// building the strings. Called first thing by each program (the windows, the command line, the
// benchmarks). Does nothing where the C library has no such tuning.
void keepFreedMemoryForReuse();

} // namespace zv
