/*
 * Keeps named sets of textures and counts their bytes, dropping the lowest ranked to get back
 * under a limit. A use stamps its entry with a number that grows from frame to frame, so sorting
 * by stamp gives the order of dropping. `Add` may take the cache past the limit; the dropping is
 * left to `Shrink`, which `EndFrame`, `ReleaseUnused` and `MakeRoom` call.
 */
#include "platform/media/texture_cache.h"

#include <algorithm>

namespace sb {
namespace {

// Far more than a frame wishes for.
constexpr int64_t kUsesPerFrame = int64_t{1} << 24;

}  // namespace

const TextureCache::Textures* TextureCache::Find(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  found->second.last_used = Drawing();
  return &found->second.textures;
}

const TextureCache::Textures& TextureCache::Add(const std::string& name, Textures textures) {
  return Add(name, std::move(textures), Drawing());
}

bool TextureCache::Keep(std::string_view name, Stamp used) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return false;
  found->second.last_used = std::max(found->second.last_used, used);
  return true;
}

const TextureCache::Textures& TextureCache::Add(const std::string& name, Textures textures, Stamp used) {
  size_t bytes = 0;
  for (const auto& texture : textures) bytes += texture->Bytes();
  Entry& entry = entries_[name];
  // The difference may wrap below zero, but unsigned addition still gives the right total. For a
  // new name `entry.bytes` is 0.
  bytes_ += bytes - entry.bytes;
  entry = {std::move(textures), bytes, std::max(entry.last_used, used)};
  return entry.textures;
}

TextureCache::Stamp TextureCache::Drawing() const { return FrameStart() + kUsesPerFrame - 1; }

TextureCache::Stamp TextureCache::NextWish() {
  // Counts down from just below drawing, and the cap keeps it from reaching the frame before. Were
  // there 10 uses to a frame, frame 2 would draw at 29 and wish at 28, 27 and on down to 20.
  return Drawing() - 1 - std::min(wishes_this_frame_++, kUsesPerFrame - 2);
}

TextureCache::Stamp TextureCache::FrameStart() const { return frame_ * kUsesPerFrame; }

TextureCache::Stamp TextureCache::FrameStartOf(Stamp used) { return used - used % kUsesPerFrame; }

void TextureCache::EndFrame() {
  // Going well below the limit saves sorting the cache again on the very next frame.
  if (bytes_ > byte_limit_) Shrink(byte_limit_ / 8, FrameStart());
  // Moves on only after shrinking, or the pictures just drawn would rank as old.
  ++frame_;
  wishes_this_frame_ = 0;
}

// Asking for the whole limit to be free drops everything below the given rank. `EndFrame` has
// already moved on, so the last frame's uses begin one span earlier.
void TextureCache::ReleaseUnused() { Shrink(byte_limit_, FrameStart() - kUsesPerFrame); }

bool TextureCache::MakeRoom(size_t free_bytes, Stamp kept) {
  size_t kept_bytes = 0;
  for (const auto& [name, entry] : entries_) kept_bytes += entry.last_used >= kept ? entry.bytes : 0;
  if (kept_bytes + free_bytes > byte_limit_) return false;
  Shrink(free_bytes, kept);
  return true;
}

void TextureCache::Shrink(size_t free_bytes, Stamp kept) {
  if (bytes_ + free_bytes <= byte_limit_) return;
  std::vector<StringMap<Entry>::iterator> unused;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.last_used < kept) unused.push_back(entry);
  }
  std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.last_used; });
  for (const auto& entry : unused) {
    if (bytes_ + free_bytes <= byte_limit_) return;
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
  }
}

}  // namespace sb
