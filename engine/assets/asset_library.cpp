#include "engine/assets/asset_library.h"

#include <stdexcept>

namespace sb {

template <typename T>
std::optional<T> AssetLibrary::Read(const std::string& path) const {
  const std::optional<std::string> bytes = reader_(path);
  if (!bytes) return std::nullopt;
  std::optional<T> value = Decode<T>(*bytes);
  if (!value) throw std::runtime_error(path + " is damaged or belongs to another version of the game");
  return value;
}

const SceneData* AssetLibrary::FindScene(const std::string& module_path) {
  auto found = scenes_.find(module_path);
  if (found == scenes_.end()) {
    found = scenes_.emplace(module_path, Read<SceneData>(module_path + std::string(kSceneExtension))).first;
    if (found->second) {
      for (const ObjectData& object : found->second->objects) {
        if (object.picture) pictures_.emplace(object.picture->res, &*object.picture);
      }
    }
  }
  return found->second ? &*found->second : nullptr;
}

const ObjectData* AssetLibrary::FindResource(const std::string& res) {
  if (resources_.empty()) {
    if (const SceneData* named = FindScene(std::string(kResourcesPath))) {
      for (const ObjectData& object : named->objects) resources_.emplace(object.name, &object);
    }
  }
  const auto found = resources_.find(res);
  return found == resources_.end() ? nullptr : found->second;
}

const PictureData* AssetLibrary::FindPicture(const std::string& res) {
  if (const ObjectData* named = FindResource(res)) return named->picture ? &*named->picture : nullptr;
  const auto found = pictures_.find(res);
  return found == pictures_.end() ? nullptr : found->second;
}

const HitMask* AssetLibrary::FindMask(const PictureData& picture) {
  auto found = masks_.find(picture.file);
  if (found == masks_.end()) {
    found = masks_.emplace(picture.file, Read<HitMask>(picture.file + std::string(kMaskExtension))).first;
  }
  return found->second ? &*found->second : nullptr;
}

std::optional<StringRows> AssetLibrary::ReadStrings(const std::string& path) const {
  return Read<StringRows>(path + std::string(kStringsExtension));
}

}  // namespace sb
