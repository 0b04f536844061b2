#pragma once

#include <filesystem>

#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {

// Both throw on failure. `quality` runs from 0 to 1.
void WriteOgg(const Wave& wave, float quality, const std::filesystem::path& file);
Wave ReadOgg(const std::filesystem::path& file);

}  // namespace sb::bake_audio
