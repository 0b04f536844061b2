#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/font_metrics.h"

namespace sb {

struct Bitmap;

// The typefaces that stand for the game's font names. Lines are measured at one large size and scaled, so
// that a text wraps the same way in every window, and are drawn at the size they have on screen, so that they
// are sharp.
class FontBook : public FontMetrics {
 public:
  explicit FontBook(const std::filesystem::path& asset_root);
  ~FontBook() override;

  float Width(std::string_view font, float size, std::string_view text) override;
  float LineHeight(std::string_view font, float size) override;

  // One line of white letters, with `margin` clear pixels on every side. Empty when there is nothing to see.
  Bitmap Draw(std::string_view font, float pixel_size, std::string_view text, int margin);
  // From the top of the line box to the top of what `Draw` gives with no margin.
  float Top(std::string_view font, float pixel_size, std::string_view text);

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
};

// The shape of `letters` grown by `radius` pixels.
Bitmap Outlined(const Bitmap& letters, float radius);

}  // namespace sb
