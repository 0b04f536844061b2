#pragma once

namespace sb {

// Of this process, in megabytes of a million bytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
double AllocatedMegabytes();
// Of the resident memory: what maps files (the program, its libraries), and what the heap has freed but kept.
double ResidentFileMegabytes();
double HeldFreeMegabytes();  // What is in use of the heap; unlike the others it shows the smallest leak.

// Starts the peak afresh, so that it leaves out the benchmarks run so far.
void ForgetPeakMemory();

}  // namespace sb
