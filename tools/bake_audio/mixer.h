#pragma once

#include <filesystem>

#include "tools/bake_audio/library.h"
#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {

// Renders a row of the table at the level that its kind has in the game. The same sources always
// give the same samples.
Wave RenderSound(const Library& library, const Recipe& row, SoundKind kind,
                 const std::filesystem::path& sound_font);

}  // namespace sb::bake_audio
