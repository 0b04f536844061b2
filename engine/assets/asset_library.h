#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/assets/codec.h"
#include "engine/assets/hit_mask.h"
#include "engine/assets/scene_data.h"

namespace sb {

// A file that is there but cannot be read: damaged, or from another version of the game.
struct DamagedAsset : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file that the whole game rests on is missing or damaged. Nothing can go on without it, so no guard
// catches it: the game stops with its message, which names the file.
struct SharedAssetFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Gives the bytes of the file at "assets/...", or nothing when there is none.
using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;

// The baked data, each piece read when first asked for and then kept: every pointer handed out
// stays good as long as the library, so scene objects point at their data instead of copying it.
// What is absent gives null; a file that is present but damaged throws DamagedAsset. The shared files, which
// every level needs, throw SharedAssetFailure when they are missing or damaged: the resources that scenes
// name, and what `RequireScene` and `RequireStrings` ask for.
class AssetLibrary {
 public:
  explicit AssetLibrary(AssetReader reader) : reader_(std::move(reader)) {}
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  const SceneData* FindScene(const std::string& module_path);
  const SceneData& RequireScene(const std::string& module_path);

  // What `data-res` named: a sprite (its picture), a particle object or a video.
  const ObjectData* FindResource(const std::string& res);

  // A named picture, or by its `res` any picture of a scene read so far.
  const PictureData* FindPicture(const std::string& res);

  const HitMask* FindMask(const PictureData& picture);

  // The rows of a string table such as "assets/strings".
  std::optional<StringRows> ReadStrings(const std::string& path) const;
  StringRows RequireStrings(const std::string& path) const;

 private:
  template <typename T>
  std::optional<T> Read(const std::string& path) const;
  template <typename T>
  T Require(const std::string& path, const std::function<std::optional<T>()>& read) const;

  AssetReader reader_;
  std::unordered_map<std::string, std::optional<SceneData>> scenes_;
  std::unordered_map<std::string, std::optional<HitMask>> masks_;
  std::unordered_map<std::string, const PictureData*> pictures_;
  std::unordered_map<std::string, const ObjectData*> resources_;
};

}  // namespace sb
