#include "platform/system/system_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace sb {
namespace {

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// What a room's worth of pictures leaves behind: blocks too small for mappings of their own, freed below
// one that stays, so that the heap cannot simply shorten its end.
TEST(SystemMemory, GivesBackWhatTheHeapFreedInItsMiddle) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's heap is not the C library's";
#endif
  constexpr std::size_t kBlockBytes = 32 << 10;
  constexpr int kBlocks = 2048;  // 64 MiB.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    blocks.push_back(std::make_unique<char[]>(kBlockBytes));
    std::memset(blocks.back().get(), 1, kBlockBytes);
  }
  const std::unique_ptr<char[]> last = std::move(blocks.back());
  blocks.clear();
  const double before = ResidentMegabytes();

  SystemMemory().ReturnFreedHeap();

  EXPECT_LT(ResidentMegabytes(), before - 32) << "of " << before << " MiB";
  EXPECT_EQ(last[0], 1);
}

}  // namespace
}  // namespace sb
