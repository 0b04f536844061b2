#pragma once

namespace sb {

// Of this process, in megabytes of a million bytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
double AllocatedMegabytes();  // What is in use of the heap; unlike the others it shows the smallest leak.
// Of the resident memory: what maps files (the program, its libraries), and what is neither that nor heap in
// use: freed heap that the C library still holds, with the threads' stacks and what the renderer maps itself.
double ResidentFileMegabytes();
double ResidentUnusedMegabytes();

// Starts the peak afresh, so that it leaves out the benchmarks run so far.
void ForgetPeakMemory();

}  // namespace sb
