#pragma once

#include <optional>
#include <string>

#include "engine/base/string_map.h"
#include "platform/media/sound_file.h"

namespace sb {

// The baked sounds. It remembers their lengths, which the engine asks for at every play.
class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {}

  std::unique_ptr<SoundStream> Open(const std::string& file) const {
    return OpenSoundFile(asset_root_ / file);
  }

  std::optional<float> Duration(const std::string& file) {
    const auto [entry, is_new] = durations_.try_emplace(file);
    if (const auto stream = is_new ? Open(file) : nullptr)
      entry->second = static_cast<float>(stream->Seconds());
    return entry->second;
  }

 private:
  std::filesystem::path asset_root_;
  StringMap<std::optional<float>> durations_;
};

}  // namespace sb
