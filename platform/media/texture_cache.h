#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/string_map.h"
#include "platform/media/canvas.h"

namespace sb {

// Textures by name, within a byte limit. Each use ranks its entry: a use in a later frame outranks any in an
// earlier one; within a frame, drawing outranks wishing, and a wish outranks those that come after it, so
// that pictures asked for in order of need lose the end of the list first. What ranks lowest goes first; what
// the current frame draws stays even beyond the limit.
class TextureCache {
 public:
  using Textures = std::vector<std::unique_ptr<Texture>>;
  using Stamp = int64_t;

  explicit TextureCache(size_t byte_limit) : byte_limit_(byte_limit) {}

  // Both count as drawing. The answer is good until the frame ends.
  const Textures* Find(std::string_view name);
  const Textures& Add(const std::string& name, Textures textures);
  // With the rank of a wish given out earlier, for what was wished for before it came.
  const Textures& Add(const std::string& name, Textures textures, Stamp used);
  // Raises the rank of an entry to `used`; false when there is none.
  bool Keep(std::string_view name, Stamp used);
  // Not a use.
  bool Contains(std::string_view name) const { return entries_.contains(name); }

  // The rank of drawing in the current frame.
  Stamp Drawing() const;
  // The rank of a wish made now, each lower than the one before within the frame.
  Stamp NextWish();
  // Lower than every use of the current frame.
  Stamp FrameStart() const;
  // Lower than every use of the frame in which `used` was given out.
  static Stamp FrameStartOf(Stamp used);

  // Leaves `free_bytes` below the limit, as far as that can be done keeping all that was used at rank `kept`
  // or above.
  void Shrink(size_t free_bytes, Stamp kept);
  // The same, but false and with nothing dropped where it cannot be done in full.
  bool MakeRoom(size_t free_bytes, Stamp kept);

  void EndFrame();
  // Keeps only what the last frame used.
  void ReleaseUnused();
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    Textures textures;
    size_t bytes = 0;
    Stamp last_used = 0;
  };

  size_t byte_limit_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  int64_t wishes_this_frame_ = 0;
  StringMap<Entry> entries_;
};

}  // namespace sb
