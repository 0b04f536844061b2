#pragma once

#include <map>

#include "engine/platform/display.h"
#include "platform/media/sdl_handles.h"

namespace sb {

// The pointer's look. The game's pictures become cursors of the window system, so that they follow the hand
// without a frame's delay; they are made anew when the field changes its size on screen.
class SdlCursors {
 public:
  explicit SdlCursors(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {}

  void Choose(const CursorShape& shape, bool use_system_cursor);
  // In window points to a field unit.
  void SetScale(float scale);

 private:
  using CursorHandle = Handle<SDL_Cursor, SDL_FreeCursor>;

  void Apply();
  SDL_Cursor* PictureCursor();
  SDL_Cursor* SystemCursor();

  std::filesystem::path asset_root_;
  CursorShape shape_;
  bool use_system_cursor_ = true;
  float scale_ = 1;
  std::map<std::string, CursorHandle> pictures_;
  std::map<int, CursorHandle> system_;
};

}  // namespace sb
