/*
 * Measures this process's memory from two sources: the kernel's files under `/proc/self` and the C
 * library's own heap counters. `MeasureMemory` gathers single figures into one record, while
 * `MeasureMappings` splits resident memory by mapping, so that `DescribeGrowth` can compare two
 * such moments. The kernel counts in units of 1024 bytes, which are turned into megabytes of a
 * million.
 */
#include "bench/memory_use.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sb {
namespace {

constexpr double kMegabyte = 1e6;

// `field` includes its colon, and the number is read up to the unit behind it. A line "VmRSS:
// 250000 kB" gives 250000 * 1024 / 1e6 = 256.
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
  // Large blocks are mapped one by one outside the heap's arenas and counted apart, so both counts
  // are needed.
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

ResidentByMapping MeasureMappings() {
  ResidentByMapping resident;
  std::ifstream maps("/proc/self/smaps");
  constexpr std::string_view kRss = "Rss:";
  std::string name;
  for (std::string line; std::getline(maps, line);) {
    if (line.starts_with(kRss)) {
      // Adds up, since one file is usually mapped in several pieces, and belongs to the mapping
      // whose own line came last.
      resident[name] += std::stod(line.substr(kRss.size())) * 1024 / kMegabyte;
      continue;
    }
    // A mapping's own line starts with its address range, the fields of one below it with a capitalised key.
    const size_t dash = line.find('-');
    // In a mapping's own line the dash of the range comes before the colon of the device number;
    // in a field's line the colon after the key comes first, or there is no dash.
    if (dash == std::string::npos || dash == 0 || line.find(':') < dash) continue;
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode;
    fields >> range >> permissions >> offset >> device >> inode;
    // An anonymous mapping's line ends after the inode. Reading the name then fails and leaves the
    // string untouched, so without this it would keep the previous mapping's name.
    name.clear();
    std::getline(fields >> std::ws, name);
    if (name.empty()) name = "[anonymous]";
  }
  return resident;
}

std::string DescribeGrowth(const ResidentByMapping& before, const ResidentByMapping& after, size_t most) {
  std::vector<std::pair<double, std::string>> growth;
  for (const auto& [name, megabytes] : after) {
    const auto earlier = before.find(name);
    // A mapping that is new in `after` counts with its full size; one that has gone since `before`
    // is not listed.
    growth.emplace_back(megabytes - (earlier == before.end() ? 0 : earlier->second), name);
  }
  std::ranges::sort(growth, std::greater{});
  std::string text;
  for (size_t i = 0; i < std::min(most, growth.size()); ++i)
    text += fmt::format("{}{:+.2f} MB {}", i == 0 ? "" : ", ", growth[i].first, growth[i].second);
  return text;
}

void ForgetPeakMemory() {
  constexpr char kResetPeak[] = "5";
  // Freed heap is given back first, so that the new peak does not begin with it.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

}  // namespace sb
