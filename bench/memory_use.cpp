#include "bench/memory_use.h"

#include <fmt/core.h>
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

MemoryShares MeasureMemory(size_t picture_bytes, size_t coming_bytes) {
  return {.resident_mb = ResidentMegabytes(),
          .heap_mb = AllocatedMegabytes(),
          .pictures_mb = static_cast<double>(picture_bytes) / kMegabyte,
          .coming_mb = static_cast<double>(coming_bytes) / kMegabyte,
          .files_mb = ResidentFileMegabytes(),
          .unused_mb = ResidentUnusedMegabytes()};
}

std::string DescribeMemory(const MemoryShares& shares) {
  return fmt::format(
      "{:.0f} MB resident: {:.0f} MB heap in use ({:.0f} MB pictures, {:.0f} MB on their way, {:.0f} MB "
      "besides), {:.0f} MB files, {:.0f} MB neither",
      shares.resident_mb, shares.heap_mb, shares.pictures_mb, shares.coming_mb,
      shares.heap_mb - shares.pictures_mb - shares.coming_mb, shares.files_mb, shares.unused_mb);
}

void ForgetPeakMemory() {
  constexpr char kResetPeak[] = "5";
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

}  // namespace sb
