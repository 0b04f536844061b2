#pragma once

#include <optional>

#include "engine/platform/display.h"
#include "platform/media/painter.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_system.h"

namespace sb {

// The game's window. It is resizable, and draws with every pixel of a high-density screen.
class SdlDisplay : public Display {
 public:
  // Throws when there is no screen to open a window on.
  // `aspect` shapes the window as a phone's screen (width over height) instead of the field.
  SdlDisplay(FontBook& fonts, const std::filesystem::path& asset_root, std::optional<float> aspect = {});

  Vec2 ScreenSize() const override;
  bool IsFullscreenForced() const override;
  bool SetFullscreen(bool fullscreen) override;
  void SetGamma(float gamma) override { painter_.SetGamma(gamma); }
  void SetTitle(const std::string& title) override { SDL_SetWindowTitle(window_.get(), title.c_str()); }
  void SetCursor(const CursorShape& shape, bool use_system_cursor) override {
    cursors_.Choose(shape, use_system_cursor);
  }

  void Preload(const std::vector<PictureRequest>& pictures) override {
    painter_.Pictures().Preload(pictures);
  }
  bool ArePicturesReady(const std::vector<PictureRequest>& pictures) const override {
    return painter_.Pictures().AreReady(pictures);
  }
  void ReleaseUnusedPictures() override { painter_.Pictures().ReleaseUnused(); }
  std::vector<std::string> TakeUnreadablePictures() override { return painter_.Pictures().TakeUnreadable(); }
  void Present(const DrawList& list, float application_width) override;
  bool SaveScreenshot(const DrawList& list, float application_width, const std::string& file) override;

  // From the window's points, in which SDL reports the pointer, to the nearest place on the visible field.
  Vec2 ToField(int x, int y) const;
  bool IsMinimised() const;
  int RefreshRate() const;
  const PictureCache& Pictures() { return painter_.Pictures(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }

 private:
  Viewport ViewportInPoints() const;

  SdlSystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::unique_ptr<Canvas> canvas_;
  Painter painter_;
  SdlCursors cursors_;
  float application_width_ = kFieldSize.x;
};

}  // namespace sb
