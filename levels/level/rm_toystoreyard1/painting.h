#pragma once

#include <array>
#include <optional>

namespace sb {

// The gnome's portrait: five patches, each of which takes only its own paint. Patches count from 1.
struct Painting {
  enum class Paint { kNone, kRed, kYellow, kGreen };  // A paint's number is its pot's.
  static constexpr int kPots = 3;
  static constexpr int kPatches = 5;
  // Coat, trousers, lantern, hat and boots.
  static constexpr std::array<Paint, kPatches> kTarget = {Paint::kGreen, Paint::kYellow, Paint::kYellow,
                                                          Paint::kRed, Paint::kRed};

  static Paint PaintFor(int patch) { return kTarget[patch - 1]; }

  bool IsPainted(int patch) const { return patches[patch - 1] == PaintFor(patch); }
  bool Accepts(int patch, Paint paint) const { return paint == PaintFor(patch) && !IsPainted(patch); }
  void Fill(int patch) { patches[patch - 1] = PaintFor(patch); }
  std::optional<int> FirstUnpainted() const;
  bool IsFinished() const { return patches == kTarget; }
  bool IsValid() const;

  std::array<Paint, kPatches> patches{};
};

}  // namespace sb
