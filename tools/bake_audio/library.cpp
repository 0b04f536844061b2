/*
 * Turns the text of the audio folder into recipes and scores that are looked up by name, and
 * reports faulty text through Line::Fail. The constructor fills the maps, then describes the
 * palette. Describe follows a recipe through the sources its layers name and joins their text.
 * Bake hashes that text to decide what to render, and RenderSound seeds its random numbers from
 * it, so changing its form renames cached files and can alter the sounds.
 */
#include "tools/bake_audio/library.h"

#include <algorithm>

#include "tools/bake_audio/voices.h"

namespace sb::bake_audio {
namespace {

constexpr std::string_view kLayerSettings =
    "at gain pitch pan cut echo n over notes jitter spread scatter width rise fade curve";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_/";
constexpr int kDeepestNesting = 12;

std::string Join(const Line& line) {
  std::string text;
  for (const std::string& word : line.words) text += word + " ";
  return text;
}

std::string Join(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += Join(line) + "\n";
  return text;
}

Layer ParseLayer(Line line) {
  if (line.words.empty()) line.Fail("a layer is missing");
  std::string allowed(kLayerSettings);
  if (const Voice* voice = FindVoice(line.words[0])) allowed += " " + std::string(voice->settings);
  Settings settings;
  for (size_t i = 1; i < line.words.size(); ++i) settings.Add(line, line.words[i], allowed);
  // The default of 1 lets an absent setting pass.
  for (const std::string key : {"f", "to", "q", "len", "pitch", "cut", "n", "rise", "curve"}) {
    if (settings.Get(key, 1) <= 0) line.Fail("'" + key + "' must be above 0");
  }
  return {std::move(line), settings};
}

// A name and its layers, joined by "+" or continued on indented lines.
void ReadRecipes(const std::filesystem::path& file, std::map<std::string, Recipe>& recipes) {
  Recipe* recipe = nullptr;
  for (const Line& line : ReadLines(file)) {
    auto word = line.words.begin();
    if (!line.indented) {
      const std::string& name = *word++;
      // Sound names become paths below the output folder, and joining a path that starts with "/"
      // would drop that folder. The manifest is read word by word, so a space would split a name.
      if (name.find_first_not_of(kNameCharacters) != name.npos || name.starts_with('/')) {
        line.Fail("'" + name + "' is not a valid name");
      }
      // Mixer::Play looks for a recipe before a voice, so a recipe named like a voice would hide
      // it.
      if (recipes.contains(name) || FindVoice(name)) line.Fail("'" + name + "' is defined twice");
      recipe = &recipes[name];
    }
    if (recipe == nullptr) line.Fail("an indented line continues nothing");
    // "a + b" gives the layers "a" and "b", as ++word steps over the "+". A name alone, or a "+"
    // at either end, leaves an empty layer, which ParseLayer refuses.
    for (;; ++word) {
      const auto end = std::find(word, line.words.end(), "+");
      recipe->push_back(ParseLayer({line.where, false, {word, end}}));
      word = end;
      if (word == line.words.end()) break;
    }
  }
}

}  // namespace

// "_mus_env" also ends in "_env", so music has to be tested first.
SoundKind KindOf(const std::string& name) {
  if (name.ends_with("_mus") || name.ends_with("_mus_env")) return SoundKind::kMusic;
  return name.ends_with("_env") ? SoundKind::kAmbience : SoundKind::kEffect;
}

Library::Library(const std::filesystem::path& folder) {
  for (const auto& file : ListFiles(folder / "palette", ".txt")) ReadRecipes(file, palette_);
  ReadScores(folder / "music");
  ReadRecipes(folder / "sounds.txt", sounds_);
  // Describing follows every reference, so it also finds faults in recipes that nothing uses yet.
  for (const auto& [name, recipe] : palette_) Describe(recipe);
}

void Library::ReadScores(const std::filesystem::path& folder) {
  const auto files = ListFiles(folder, ".score");
  if (files.empty()) return;
  const std::vector<Line> orchestra_lines = ReadLines(folder / "orchestra.txt");
  const Orchestra orchestra = ParseOrchestra(orchestra_lines);
  for (const auto& file : files) {
    const std::vector<Line> lines = ReadLines(file);
    if (lines.empty()) continue;
    const std::string name = "music/" + file.stem().string();
    scores_[name] = ParseScore(lines, orchestra);
    // The orchestra is part of every score's text, so editing it renders again each sound that
    // plays a score.
    score_texts_[name] = Join(orchestra_lines) + Join(lines);
  }
}

const Recipe* Library::FindRecipe(const std::string& name) const {
  const auto found = palette_.find(name);
  return found == palette_.end() ? nullptr : &found->second;
}

const Score* Library::FindScore(const std::string& name) const {
  const auto found = scores_.find(name);
  return found == scores_.end() ? nullptr : &found->second;
}

std::string Library::Describe(const Recipe& recipe) const { return Describe(recipe, 0); }

std::string Library::Describe(const Recipe& recipe, int depth) const {
  std::string text;
  for (const Layer& layer : recipe) {
    const std::string& source = layer.source();
    // A recipe that leads back to itself would recurse forever; the row is depth 0, and a layer at
    // depth 13 fails.
    if (depth > kDeepestNesting) layer.line.Fail("'" + source + "' is made of itself");
    text += Join(layer.line) + "(";
    if (const Recipe* inner = FindRecipe(source)) {
      text += Describe(*inner, depth + 1);
    } else if (FindScore(source)) {
      text += score_texts_.at(source);
    } else if (!FindVoice(source)) {
      // Mixer::Play uses the result of FindVoice without testing it, and relies on this check.
      layer.line.Fail("no recipe, score or voice is called '" + source + "'");
    }
    text += ")";
  }
  return text;
}

}  // namespace sb::bake_audio
