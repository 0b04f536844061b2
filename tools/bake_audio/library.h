#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake_audio/score.h"
#include "tools/bake_audio/source_text.h"

namespace sb::bake_audio {

// One ingredient of a recipe: a voice, another recipe or a score, and how it is played.
struct Layer {
  Line line;  // Only this layer's words; the first names its source.
  Settings settings;

  const std::string& source() const { return line.words.front(); }
};

using Recipe = std::vector<Layer>;

enum class SoundKind { kEffect, kAmbience, kMusic };

// The game's naming rule: music ends in "_mus" or "_mus_env", ambience in "_env".
SoundKind KindOf(const std::string& name);

// All the text sources of the audio folder, read and checked.
class Library {
 public:
  // Throws, naming file and line, at the first fault.
  explicit Library(const std::filesystem::path& folder);

  // The rows of the table, by sound name.
  const std::map<std::string, Recipe>& sounds() const { return sounds_; }
  const Recipe* FindRecipe(const std::string& name) const;
  const Score* FindScore(const std::string& name) const;

  // The text of the recipe and of all it draws on. It changes whenever the sound would, and never
  // for a comment or for spacing.
  std::string Describe(const Recipe& recipe) const;

 private:
  std::string Describe(const Recipe& recipe, int depth) const;
  void ReadScores(const std::filesystem::path& folder);

  std::map<std::string, Recipe> sounds_;
  std::map<std::string, Recipe> palette_;
  std::map<std::string, Score> scores_;
  std::map<std::string, std::string> score_texts_;
};

}  // namespace sb::bake_audio
