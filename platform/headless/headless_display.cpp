/*
 * Paints draw lists into memory for a display without a window. A screenshot is a render saved as
 * PNG, and rendering, gamma and picture upkeep all go through the one painter that the easel
 * holds.
 */
#include "platform/headless/headless_display.h"

#include "platform/media/painter.h"
#include "platform/media/software_canvas.h"

namespace sb {

// The painter is given the canvas by reference, so the canvas stays declared first: it is then
// built before the painter and destroyed after it.
struct HeadlessDisplay::Easel {
  Easel(FontBook& fonts, const std::filesystem::path& asset_root) : painter(canvas, fonts, asset_root) {}

  SoftwareCanvas canvas;
  Painter painter;
};

HeadlessDisplay::HeadlessDisplay(FontBook& fonts, const std::filesystem::path& asset_root, Vec2 size)
    : screen_size(size), easel_(std::make_unique<Easel>(fonts, asset_root)) {}

HeadlessDisplay::~HeadlessDisplay() = default;

bool HeadlessDisplay::SetFullscreen(bool fullscreen) {
  if (is_fullscreen_forced && !fullscreen) return false;
  is_fullscreen = fullscreen;
  return true;
}

void HeadlessDisplay::SetGamma(float gamma) { easel_->painter.SetGamma(gamma); }

void HeadlessDisplay::ReleaseUnusedPictures() { easel_->painter.Pictures().ReleaseUnused(); }

bool HeadlessDisplay::SaveScreenshot(const DrawList& list, float application_width, const std::string& file) {
  return SavePng(Render(list, application_width), file);
}

Bitmap HeadlessDisplay::Render(const DrawList& list, float application_width) {
  // The viewport is made anew each time, so a changed screen size counts from the next render.
  easel_->painter.Paint(list, Viewport(screen_size, application_width));
  return easel_->canvas.ReadPixels();
}

std::vector<std::string> HeadlessDisplay::TakeUnreadablePictures() {
  return easel_->painter.Pictures().TakeUnreadable();
}

}  // namespace sb
