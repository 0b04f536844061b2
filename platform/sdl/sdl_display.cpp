/*
 * Opens the window with its renderer and passes each draw list through the painter to the canvas
 * and on to the screen. Two measures run side by side: drawing uses the renderer's pixels, while
 * the pointer and its cursors use the window's points, and each gets a viewport of its own.
 * Present notes the application's width, on which the viewport in points depends until the next
 * frame.
 */
#include "platform/sdl/sdl_display.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/sdl_canvas.h"

namespace sb {
namespace {

constexpr SDL_Point kSmallestWindow{640, 480};
// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDesktop = 0.88f;
constexpr int kUsualRefreshRate = 60;

bool IsVideoDriver(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

// The hint has the default priority, so a driver named in the environment still wins.
SdlSystem StartVideo() {
  // Wayland cannot work without this folder, and its library says so on standard error when merely tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR"))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
  return SdlSystem(SDL_INIT_VIDEO);
}

SDL_Window* OpenWindow(const SdlSystem& video, std::optional<float> aspect) {
  // With no screen at all SDL falls back on drivers that show nothing; those count only when asked for by
  // name.
  if (!video.IsRunning() ||
      (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (IsVideoDriver("offscreen") || IsVideoDriver("dummy")))) {
    throw std::runtime_error("there is no display to open a window on");
  }
  // SDL reads these two hints when it creates the renderer and the window, so they have to be set
  // before either.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // The field's own size stands in if SDL cannot tell the desktop's.
  SDL_Rect desktop{0, 0, static_cast<int>(kWideFieldWidth), static_cast<int>(kFieldSize.y)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  // On a usable desktop of 1920 by 1040 the room is 1689.6 by 915.2. An aspect of 19.5 / 9 would
  // need a width of 1982.9 for the full height, so the width is held at 1689.6 and the height
  // becomes 779.8; the window opens at 1690 by 779.
  const Vec2 size =
      aspect ? Vec2(std::min(room.x, room.y * *aspect), std::min(room.x, room.y * *aspect) / *aspect)
             : Viewport(room, kWideFieldWidth).area.Size();
  SDL_Window* window = SDL_CreateWindow("Snowbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(std::ceil(size.x)), static_cast<int>(size.y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  return renderer;
}

}  // namespace

// Each member is built from those before it, so their order in the class matters. If the window or
// the renderer fails, the exception releases what was already made.
SdlDisplay::SdlDisplay(FontBook& fonts, const std::filesystem::path& asset_root, std::optional<float> aspect)
    : video_(StartVideo()),
      window_(OpenWindow(video_, aspect)),
      renderer_(OpenRenderer(window_.get())),
      canvas_(MakeSdlCanvas(renderer_.get())),
      painter_(*canvas_, fonts, asset_root),
      cursors_(asset_root) {}

Vec2 SdlDisplay::ScreenSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  // At least one pixel each way, so that a viewport is never made from an empty screen.
  return Vec2(std::max(width, 1), std::max(height, 1));
}

// Straight on the console there are no windows.
bool SdlDisplay::IsFullscreenForced() const { return IsVideoDriver("KMSDRM"); }

bool SdlDisplay::SetFullscreen(bool fullscreen) {
  if (IsFullscreenForced() && !fullscreen) return false;
  return SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlDisplay::Present(const DrawList& list, float application_width) {
  // Has to come first, as ViewportInPoints reads it for the cursors' scale.
  application_width_ = application_width;
  cursors_.SetScale(ViewportInPoints().scale);
  painter_.Paint(list, Viewport(ScreenSize(), application_width), Patience::kLeaveOutFaint);
  SDL_RenderPresent(renderer_.get());
}

bool SdlDisplay::SaveScreenshot(const DrawList& list, float application_width, const std::string& file) {
  // The list is painted afresh and read back without being presented, so the window does not show
  // it.
  painter_.Paint(list, Viewport(ScreenSize(), application_width));
  return SavePng(canvas_->ReadPixels(), file);
}

// Clamps to the visible area before converting. With an area from x = 100 and 800 wide, a pointer
// at 950 counts as 899, the last point inside.
Vec2 SdlDisplay::ToField(int x, int y) const {
  const Viewport viewport = ViewportInPoints();
  const Rect& area = viewport.area;
  return viewport.ToField({std::fmax(area.x, std::fmin(x, area.x + area.w - 1)),
                           std::fmax(area.y, std::fmin(y, area.y + area.h - 1))});
}

bool SdlDisplay::IsMinimised() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int SdlDisplay::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // SDL reports 0 for an unknown rate, and the zeroed mode gives the same if the query fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

Viewport SdlDisplay::ViewportInPoints() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {Vec2(std::max(width, 1), std::max(height, 1)), application_width_};
}

}  // namespace sb
