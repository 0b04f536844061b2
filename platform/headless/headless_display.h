#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/display.h"

namespace sb {

class FontBook;
struct Bitmap;

// A screen that nobody sees. It decodes and draws nothing until a screenshot is asked for.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(FontBook& fonts, const std::filesystem::path& asset_root, Vec2 size);
  ~HeadlessDisplay() override;

  Vec2 ScreenSize() const override { return screen_size; }
  bool IsFullscreenForced() const override { return is_fullscreen_forced; }
  bool SetFullscreen(bool fullscreen) override;
  void SetGamma(float gamma) override;
  void SetTitle(const std::string& text) override { title = text; }
  void SetCursor(const CursorShape& shape, bool /*use_system_cursor*/) override { cursor = shape; }

  void Preload(const std::vector<PictureRequest>& pictures) override {
    for (const PictureRequest& picture : pictures) preloaded.insert(picture.file);
  }
  bool ArePicturesReady(const std::vector<PictureRequest>& /*pictures*/) const override {
    return are_pictures_ready;
  }
  void ReleaseUnusedPictures() override;
  void Present(const DrawList& /*list*/, float /*application_width*/) override {}
  bool SaveScreenshot(const DrawList& list, float application_width, const std::string& file) override;

  Bitmap Render(const DrawList& list, float application_width);
  std::vector<std::string> TakeUnreadablePictures() override;

  // What a real screen would decide, and what it would show: tests set and read these.
  Vec2 screen_size;
  bool is_fullscreen_forced = false;
  bool is_fullscreen = false;
  std::string title;
  CursorShape cursor;
  std::set<std::string> preloaded;  // Every picture asked for ahead of time; a test may clear it.
  bool are_pictures_ready = true;   // It decodes nothing ahead, so nothing is worth waiting for.

 private:
  struct Easel;
  std::unique_ptr<Easel> easel_;
};

}  // namespace sb
