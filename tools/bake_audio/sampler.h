#pragma once

#include <filesystem>

#include "tools/bake_audio/score.h"
#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {

// Plays a score on a General MIDI sound font. The wave is exactly as long as the score says.
Wave PlayScore(const Score& score, const std::filesystem::path& sound_font);

}  // namespace sb::bake_audio
