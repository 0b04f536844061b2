#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace sb {

struct DrawList;

// A baked picture on the pointer, and the system's cursor that stands in for it.
struct CursorShape {
  enum System { kNone = 0, kArrow = 2, kHand = 4, kNotAllowed = 8, kSizeAll = 10 };

  std::string picture;  // A file below the asset root; empty for none.
  Rect area;            // Where the picture lies, in field units from the hot spot.
  int system = kArrow;
};

struct PictureRequest {
  std::string file;  // Below the asset root.
  std::size_t pixels = 0;
};

// The window, or its stand-in. It shows the field from x = 512 - width / 2 to 512 + width / 2,
// as large as fits, where the width is the engine's application width.
class Display {
 public:
  virtual ~Display() = default;

  virtual Vec2 ScreenSize() const = 0;  // In pixels.
  virtual bool IsFullscreenForced() const = 0;
  virtual bool SetFullscreen(bool fullscreen) = 0;  // False when it cannot be done.
  virtual void SetGamma(float gamma) = 0;           // 0 to 1; 0.5 changes nothing.
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCursor(const CursorShape& shape, bool use_system_cursor) = 0;

  // Gets pictures ready in the background, as far as memory goes: one frame's requests in their order, and
  // before those of earlier frames.
  virtual void Preload(const std::vector<PictureRequest>& pictures) = 0;
  // Whether a frame could show all of these without waiting: each is decoded, or will not be however long
  // one waits, since nobody asked for it or memory would not take it.
  virtual bool ArePicturesReady(const std::vector<PictureRequest>& pictures) const = 0;
  virtual void ReleaseUnusedPictures() = 0;
  virtual void Present(const DrawList& list, float application_width) = 0;
  virtual bool SaveScreenshot(const DrawList& list, float application_width, const std::string& file) = 0;
  // The files of the pictures found unreadable since the last call, which are drawn black.
  virtual std::vector<std::string> TakeUnreadablePictures() = 0;
};

}  // namespace sb
