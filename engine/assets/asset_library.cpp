/*
 * Loads game data through the reader and caches scenes and masks under their paths. `Read`
 * separates an absent file from a damaged one, and `Require` turns both into the failure that
 * stops the game. Loading a scene also enters its pictures in `pictures_`, so `FindPicture`
 * depends on which scenes were read before. The indexes hold plain pointers into `scenes_`, whose
 * entries must therefore not be erased or replaced.
 */
#include "engine/assets/asset_library.h"

#include <stdexcept>

namespace sb {

template <typename T>
std::optional<T> AssetLibrary::Read(const std::string& path) const {
  const std::optional<std::string> bytes = reader_(path);
  if (!bytes) return std::nullopt;
  std::optional<T> value = Decode<T>(*bytes);
  if (!value) throw DamagedAsset(path + " is damaged or belongs to another version of the game");
  return value;
}

// `read` does the loading, while `path` serves just the message for a missing file; the message of
// a damaged one already holds its path.
template <typename T>
T AssetLibrary::Require(const std::string& path, const std::function<std::optional<T>()>& read) const {
  try {
    if (std::optional<T> value = read()) return std::move(*value);
  } catch (const DamagedAsset& damaged) {
    throw SharedAssetFailure(std::string("the game's file ") + damaged.what());
  }
  throw SharedAssetFailure("the game's file " + path + " is missing");
}

const SceneData& AssetLibrary::RequireScene(const std::string& module_path) {
  const std::string file = module_path + std::string(kSceneExtension);
  // Wraps the cached scene's address, not the scene, in the optional that `Require` expects, so
  // nothing is copied.
  return *Require<const SceneData*>(file, [&]() -> std::optional<const SceneData*> {
    const SceneData* scene = FindScene(module_path);
    return scene ? std::optional(scene) : std::nullopt;
  });
}

const SceneData* AssetLibrary::FindScene(const std::string& module_path) {
  auto found = scenes_.find(module_path);
  if (found == scenes_.end()) {
    // An absent scene is stored as an empty optional, so the reader is not asked again. A damaged
    // one throws before anything is stored, and the next call tries again. Growth of an
    // `unordered_map` doesn't move its elements, which keeps the pointers below good.
    found = scenes_.emplace(module_path, Read<SceneData>(module_path + std::string(kSceneExtension))).first;
    if (found->second) {
      for (const ObjectData& object : found->second->objects) {
        // `emplace` keeps the first entry, so when scenes share a `res` the one read earliest
        // decides.
        if (object.picture) pictures_.emplace(object.picture->res, &*object.picture);
      }
    }
  }
  return found->second ? &*found->second : nullptr;
}

const ObjectData* AssetLibrary::FindResource(const std::string& res) {
  // Filled on first use; an empty map stands for not loaded yet.
  if (resources_.empty()) {
    for (const ObjectData& object : RequireScene(std::string(kResourcesPath)).objects)
      resources_.emplace(object.name, &object);
  }
  const auto found = resources_.find(res);
  return found == resources_.end() ? nullptr : found->second;
}

const PictureData* AssetLibrary::FindPicture(const std::string& res) {
  // A named resource settles the matter: if it has no picture the answer is null, and the scene
  // pictures are not searched.
  if (const ObjectData* named = FindResource(res)) return named->picture ? &*named->picture : nullptr;
  const auto found = pictures_.find(res);
  return found == pictures_.end() ? nullptr : found->second;
}

const HitMask* AssetLibrary::FindMask(const PictureData& picture) {
  // Keyed by file, so pictures cut from the same file share one mask. Absence is remembered here
  // as well.
  auto found = masks_.find(picture.file);
  if (found == masks_.end()) {
    found = masks_.emplace(picture.file, Read<HitMask>(picture.file + std::string(kMaskExtension))).first;
  }
  return found->second ? &*found->second : nullptr;
}

// Not cached: each call reads the table again and the caller owns the rows.
std::optional<StringRows> AssetLibrary::ReadStrings(const std::string& path) const {
  return Read<StringRows>(path + std::string(kStringsExtension));
}

StringRows AssetLibrary::RequireStrings(const std::string& path) const {
  return Require<StringRows>(path + std::string(kStringsExtension), [&] { return ReadStrings(path); });
}

}  // namespace sb
