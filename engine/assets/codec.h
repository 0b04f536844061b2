#pragma once

// The binary form of baked data. It is only ever read by the build that wrote it, so numbers keep
// the machine's layout and a change of format needs nothing but a new kCodecVersion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/hit_mask.h"
#include "engine/assets/scene_data.h"

namespace sb {

inline constexpr std::uint32_t kCodecVersion = 1;

inline constexpr std::string_view kSceneExtension = ".scene";
inline constexpr std::string_view kStringsExtension = ".table";
inline constexpr std::string_view kMaskExtension = ".mask";
// The scene whose objects are the named resources, each under its path.
inline constexpr std::string_view kResourcesPath = "assets/resources";

using StringRows = std::vector<std::pair<std::string, std::string>>;

// T is SceneData, a vector of PictureData, HitMask or StringRows.
template <typename T>
std::string Encode(const T& value);

// Nothing when the bytes are cut short or of another version.
template <typename T>
std::optional<T> Decode(std::string_view bytes);

}  // namespace sb
