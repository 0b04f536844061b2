#include "bench/memory_use.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace sb {
namespace {

constexpr double kMegabyte = 1e6;

double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / kMegabyte;
  }
  throw std::runtime_error("the system does not tell " + field);
}

}  // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }
double ResidentFileMegabytes() { return StatusMegabytes("RssFile:"); }

// The heap's own count of free bytes would include the pages already given back.
double ResidentUnusedMegabytes() { return StatusMegabytes("RssAnon:") - AllocatedMegabytes(); }

double AllocatedMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

void ForgetPeakMemory() {
  constexpr char kResetPeak[] = "5";
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

}  // namespace sb
