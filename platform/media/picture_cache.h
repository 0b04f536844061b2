#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/display.h"
#include "platform/media/picture_decoder.h"
#include "platform/media/texture_cache.h"

namespace sb {

// A picture that has only begun to fade in is not missed for a few frames, which is all that decoding it
// takes.
enum class Patience { kWaitForAll, kLeaveOutFaint };

// The pictures that are ready to be drawn, and those on their way, together within a byte limit. They are
// decoded off this thread. A frame waits for one that was not preloaded rather than show a hole, and gets it
// even beyond the limit. A preload only displaces what nobody has drawn or asked for since it was asked for,
// nor earlier in the same list, and is dropped when that is not enough: asking for too much costs nothing.
// When the cache must shrink, what was last asked for longest ago goes first, then the ends of the latest
// lists, so that the place on screen and what it leads into straight away stay.
class PictureCache {
 public:
  using Textures = TextureCache::Textures;

  // What frames have had to wait for since the start.
  struct Waits {
    int pictures = 0;
    double seconds = 0;
    // Each one that the latest frame waited for, in turn. Only that frame's: names kept for the whole game
    // grew with every level switch, and lay scattered among the level's own memory.
    std::vector<std::string> files;
  };

  PictureCache(Canvas& canvas, const std::filesystem::path& asset_root, size_t byte_limit);

  // As in `Display`.
  void Preload(const std::vector<PictureRequest>& pictures);
  void ReleaseUnused();
  bool AreReady(const std::vector<PictureRequest>& pictures) const;

  // The picture of each command: null where it has none, and empty where it is left out. Good until
  // `EndFrame`.
  const std::vector<const Textures*>& BeginFrame(const DrawList& list,
                                                 Patience patience = Patience::kWaitForAll);
  void EndFrame();

  bool IsPreloading() const { return !wishes_.empty() || !on_their_way_.empty(); }
  size_t Bytes() const { return textures_.Bytes(); }
  // Of the pictures being decoded, or decoded and not yet uploaded.
  size_t BytesOnTheirWay() const { return bytes_on_their_way_; }
  const Waits& GetWaits() const { return waits_; }
  // Files that could not be read.
  const std::vector<std::string>& Unreadable() const { return unreadable_; }
  // Those found since the last call.
  std::vector<std::string> TakeUnreadable() {
    return {unreadable_.begin() + static_cast<std::ptrdiff_t>(std::exchange(reported_, unreadable_.size())),
            unreadable_.end()};
  }

 private:
  using Stamp = TextureCache::Stamp;
  struct Wish {
    std::string file;
    Stamp rank = 0;
  };
  struct OnItsWay {
    size_t bytes = 0;  // Set aside for it.
    Stamp rank = 0;    // Its place in the cache once it comes.
  };

  void FindPictures(const DrawList& list, Patience patience);
  size_t ExpectedBytes(const std::string& file) const;
  void Start(const std::string& file, PictureDecoder::Need need, Stamp rank);
  const Textures& WaitFor(std::string_view file);
  void AcceptDecoded();
  void StartWishes();
  const Textures& Upload(PictureDecoder::Decoded decoded);

  Canvas& canvas_;
  PictureDecoder decoder_;
  TextureCache textures_;
  std::deque<Wish> wishes_;  // The latest frame's first, and each frame's in the order they came.
  StringMap<OnItsWay> on_their_way_;
  size_t bytes_on_their_way_ = 0;
  StringMap<size_t> pixels_of_;  // Of every picture ever wished for or drawn.
  const Textures left_out_;
  std::vector<const Textures*> picture_of_command_;
  std::vector<std::string> unreadable_;
  size_t reported_ = 0;
  Waits waits_;
};

}  // namespace sb
