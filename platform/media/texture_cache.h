#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/string_map.h"
#include "platform/media/canvas.h"

namespace sb {

// Textures by name, within a byte limit. What has gone unused the longest goes first; what the current frame
// uses stays even beyond the limit.
class TextureCache {
 public:
  using Textures = std::vector<std::unique_ptr<Texture>>;

  explicit TextureCache(size_t byte_limit) : byte_limit_(byte_limit) {}

  // Both count as a use. The answer is good until the frame ends.
  const Textures* Find(std::string_view name);
  const Textures& Add(const std::string& name, Textures textures);
  // Not a use.
  bool Contains(std::string_view name) const { return entries_.contains(name); }

  // Leaves `free_bytes` below the limit, as far as that can be done keeping all that was used in `kept_frame`
  // or later.
  void Shrink(size_t free_bytes, int64_t kept_frame);
  // The same, but false and with nothing dropped where it cannot be done in full.
  bool MakeRoom(size_t free_bytes, int64_t kept_frame);

  int64_t Frame() const { return frame_; }
  void EndFrame();
  // Keeps only what the last frame used.
  void ReleaseUnused();
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    Textures textures;
    size_t bytes = 0;
    int64_t last_used = 0;
  };

  size_t byte_limit_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  StringMap<Entry> entries_;
};

}  // namespace sb
