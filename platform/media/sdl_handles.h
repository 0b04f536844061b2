#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace sb {

// Owns an object of a C library, and frees it with `kFree`.
template <auto kFree>
struct FreeWith {
  void operator()(auto* object) const { kFree(object); }
};
template <class T, auto kFree>
using Handle = std::unique_ptr<T, FreeWith<kFree>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

// A picture file as it stands, with straight alpha; null when it is absent or damaged.
SurfaceHandle DecodeSurface(const std::filesystem::path& file);

}  // namespace sb
