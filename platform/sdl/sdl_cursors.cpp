/*
 * Turns the chosen shape into an SDL cursor. Choose and SetScale note what changed and call Apply,
 * which tries the picture first, then the system's cursor, and hides the pointer when it has
 * neither. Cursors are made on first use and kept, the pictures only until the scale changes.
 */
#include "platform/sdl/sdl_cursors.h"

namespace sb {
namespace {

SDL_SystemCursor ToSdl(int system) {
  switch (system) {
    case CursorShape::kHand:
      return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::kNotAllowed:
      return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::kSizeAll:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

SDL_Cursor* MakeCursor(const std::filesystem::path& file, const Rect& area, float scale) {
  const SurfaceHandle decoded = DecodeSurface(file);
  if (!decoded) return nullptr;
  const auto scaled = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
  // The hot spot has to lie on the surface, though it may lie beside the picture.
  const SDL_Point hot{std::max(0, -scaled(area.x)), std::max(0, -scaled(area.y))};
  // An area at (-10, -4) of 32 by 32 at scale 1.5 gives the hot spot (15, 6) and a place at (0, 0)
  // of 48 by 48.
  const SDL_Rect place{hot.x + scaled(area.x), hot.y + scaled(area.y), scaled(area.w), scaled(area.h)};
  // SDL's linear stretch needs both surfaces in the same 32-bit format.
  const SurfaceHandle picture(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(place.x + place.w, hot.x + 1),
                                                             std::max(place.y + place.h, hot.y + 1), 32,
                                                             SDL_PIXELFORMAT_ARGB8888));
  if (!picture || !surface || SDL_SoftStretchLinear(picture.get(), nullptr, surface.get(), &place) != 0)
    return nullptr;
  return SDL_CreateColorCursor(surface.get(), hot.x, hot.y);
}

}  // namespace

void SdlCursors::Choose(const CursorShape& shape, bool use_system_cursor) {
  shape_ = shape;
  use_system_cursor_ = use_system_cursor;
  Apply();
}

void SdlCursors::SetScale(float scale) {
  // The display calls this for each frame it presents, so an unchanged scale must not remake the
  // cursors.
  if (scale == scale_) return;
  scale_ = scale;
  // This may free the cursor now on show, so Apply has to follow.
  pictures_.clear();
  Apply();
}

void SdlCursors::Apply() {
  SDL_Cursor* cursor = use_system_cursor_ || shape_.picture.empty() ? nullptr : PictureCursor();
  if (!cursor && shape_.system != CursorShape::kNone) cursor = SystemCursor();
  if (cursor && cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
  SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Cursor* SdlCursors::PictureCursor() {
  const auto [entry, is_new] = pictures_.try_emplace(shape_.picture);
  // A picture that fails leaves an empty entry, so its file is not read again until the scale
  // changes.
  if (is_new) entry->second.reset(MakeCursor(asset_root_ / shape_.picture, shape_.area, scale_));
  return entry->second.get();
}

SDL_Cursor* SdlCursors::SystemCursor() {
  CursorHandle& cursor = system_[shape_.system];
  if (!cursor) cursor.reset(SDL_CreateSystemCursor(ToSdl(shape_.system)));
  // The default cursor belongs to SDL and so is not put in a handle.
  return cursor ? cursor.get() : SDL_GetDefaultCursor();
}

}  // namespace sb
