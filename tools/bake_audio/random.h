#pragma once

#include <cstdint>
#include <random>

namespace sb::bake_audio {

// Seeded random numbers. The standard distributions differ between libraries, so they are avoided.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // From -1 to 1.
  double Signed() { return static_cast<double>(engine_() >> 11) * 0x1p-52 - 1; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sb::bake_audio
