#pragma once

#include <filesystem>

#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {

// Both throw on failure.
void WriteOgg(const Wave& wave, const std::filesystem::path& file);
Wave ReadOgg(const std::filesystem::path& file);

}  // namespace sb::bake_audio
