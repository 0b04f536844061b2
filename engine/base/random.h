#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sb {

// A small seeded generator (SplitMix64). Unlike the standard distributions it gives the same numbers
// with every compiler, so a seed reproduces a run anywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
  }
  // A whole number from `low` to `high`, both included.
  int Int(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(std::int64_t{high} - low + 1));
  }
  // A number from `low` up to but not including `high`.
  float Real(float low = 0, float high = 1) {
    constexpr int kMantissaBits = 24;
    return low + (high - low) * (static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits));
  }
  template <class T>
  void Shuffle(std::vector<T>& values) {
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) std::swap(values[i], values[Int(0, i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace sb
