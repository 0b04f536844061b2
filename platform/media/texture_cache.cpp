#include "platform/media/texture_cache.h"

#include <algorithm>

namespace sb {

const TextureCache::Textures* TextureCache::Find(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  found->second.last_used = frame_;
  return &found->second.textures;
}

const TextureCache::Textures& TextureCache::Add(const std::string& name, Textures textures) {
  size_t bytes = 0;
  for (const auto& texture : textures) bytes += texture->Bytes();
  Entry& entry = entries_[name];
  bytes_ += bytes - entry.bytes;
  entry = {std::move(textures), bytes, frame_};
  return entry.textures;
}

void TextureCache::EndFrame() {
  // Going well below the limit saves sorting the cache again on the very next frame.
  if (bytes_ > byte_limit_) Shrink(byte_limit_ / 8, frame_);
  ++frame_;
}

void TextureCache::ReleaseUnused() { Shrink(byte_limit_, frame_ - 1); }

bool TextureCache::MakeRoom(size_t free_bytes, int64_t kept_frame) {
  size_t kept_bytes = 0;
  for (const auto& [name, entry] : entries_) kept_bytes += entry.last_used >= kept_frame ? entry.bytes : 0;
  if (kept_bytes + free_bytes > byte_limit_) return false;
  Shrink(free_bytes, kept_frame);
  return true;
}

void TextureCache::Shrink(size_t free_bytes, int64_t kept_frame) {
  if (bytes_ + free_bytes <= byte_limit_) return;
  std::vector<StringMap<Entry>::iterator> unused;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.last_used < kept_frame) unused.push_back(entry);
  }
  std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.last_used; });
  for (const auto& entry : unused) {
    if (bytes_ + free_bytes <= byte_limit_) return;
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
  }
}

}  // namespace sb
