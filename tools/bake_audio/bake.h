#pragma once

#include <filesystem>
#include <string>

namespace sb::bake_audio {

struct BakeOptions {
  std::filesystem::path sources;
  std::filesystem::path output;
  std::filesystem::path cache;  // May be shared with other bakes that run at the same time.
  std::filesystem::path sound_font;
  std::string tool_version;
};

struct BakeReport {
  size_t rendered = 0;
  size_t written = 0;
  size_t removed = 0;
};

// Brings the output folder into line with the table of sounds, touching only what changed.
BakeReport Bake(const BakeOptions& options);

}  // namespace sb::bake_audio
