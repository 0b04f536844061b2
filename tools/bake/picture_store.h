#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/scene_data.h"
#include "tools/bake/files.h"
#include "tools/bake/image.h"
#include "tools/bake/source_place.h"

namespace sb::bake {

inline constexpr std::string_view kPictureFolder = "assets/pictures";

struct PictureOrder {
  std::string source;                                // See PictureSource.
  std::function<std::vector<std::string>()> passes;  // See PicturePasses; only asked when needed.
  float density = 2;                                 // Pixels per unit.
  std::optional<Rect> cut;                           // Ink outside it is dropped.
  bool split = false;                                // May come as several pictures.
};

// Turns markup into picture files and hit masks, in a cache folder where everything is named after
// its content. Threads and whole other bakes may therefore share the folder without any lock.
class PictureStore {
 public:
  explicit PictureStore(fs::path folder) : folder_(std::move(folder)) {}

  // Nothing when the markup draws nothing. `res` is left for the caller to fill in.
  std::vector<PictureData> Bake(const PictureOrder& order, const SourcePlace& place);

  // Where the cache keeps the file that the game knows as `asset_path`.
  fs::path CachedFile(const std::string& asset_path) const {
    return folder_ / fs::path(asset_path).filename();
  }

  // How many orders the cache could not serve.
  int drawn() const { return drawn_; }

 private:
  std::vector<PictureData> Draw(const PictureOrder& order, const SourcePlace& place) const;
  // The picture, or a smaller file that looks the same.
  PictureData Coarsest(PictureData picture) const;
  std::vector<PictureData> Cached(const std::string& key,
                                  const std::function<std::vector<PictureData>()>& make) const;
  std::string Store(const Image& image, bool as_jpeg, const HitMask& mask) const;
  bool IsWhole(const PictureData& picture) const;

  fs::path folder_;
  std::atomic<int> drawn_ = 0;
};

}  // namespace sb::bake
