#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace sb {

// Of this process, in megabytes of a million bytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
double AllocatedMegabytes();  // What is in use of the heap; unlike the others it shows the smallest leak.
// Of the resident memory: what maps files (the program, its libraries), and what is neither that nor heap in
// use: freed heap that the C library still holds, with the threads' stacks and what the renderer maps itself.
double ResidentFileMegabytes();
double ResidentUnusedMegabytes();

// The parts of resident memory at one moment. Pictures live in the heap: the renderer keeps its textures
// there.
struct MemoryShares {
  double resident_mb = 0;
  double heap_mb = 0;
  double pictures_mb = 0;
  double coming_mb = 0;  // Pictures being decoded, or decoded and waiting to be uploaded.
  double files_mb = 0;
  double unused_mb = 0;
};
MemoryShares MeasureMemory(size_t picture_bytes, size_t coming_bytes = 0);
std::string DescribeMemory(const MemoryShares& shares);

// Resident memory by what each mapping holds: a file's path, a named region such as "[heap]" or "[stack]", or
// "[anonymous]" for the rest (large heap blocks, threads' stacks, what the renderer maps itself). Set beside
// one taken later, it tells where memory grew.
using ResidentByMapping = std::map<std::string, double>;
ResidentByMapping MeasureMappings();
// The mappings that grew the most from `before` to `after`, largest first, with their growth.
std::string DescribeGrowth(const ResidentByMapping& before, const ResidentByMapping& after, size_t most = 5);

// Starts the peak afresh, so that it leaves out the benchmarks run so far.
void ForgetPeakMemory();

}  // namespace sb
