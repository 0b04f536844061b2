#pragma once

#include <string_view>

#include "tools/bake_audio/random.h"
#include "tools/bake_audio/source_text.h"
#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {

// Every ambience has this length, so any of them can be mixed with any other.
constexpr double kAmbienceSeconds = 16;

// An elementary sound from which recipes are built. `pitch` multiplies its frequencies.
struct Voice {
  std::string_view name;
  std::string_view settings;
  Wave (*render)(const Settings& settings, double pitch, Random& random);
};

// Null when no voice has this name.
const Voice* FindVoice(std::string_view name);

}  // namespace sb::bake_audio
