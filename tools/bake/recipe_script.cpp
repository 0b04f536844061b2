/*
 * Reads the `data-fx` statements of an SVG element into a particle recipe. ReadRecipe follows the
 * chain of `use` references to its root and applies the statements from there back to the element,
 * so that the element's own settings win. Amend carries out one statement: its first word picks an
 * entry in a table, which parses the rest.
 */
#include "tools/bake/recipe_script.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <span>

#include "tools/bake/parse.h"

namespace sb::bake {
namespace {

constexpr std::size_t kLongestList = 16;
constexpr std::size_t kDeepestPreset = 8;

void Amend(ParticleRecipe& recipe, const Statement& statement) {
  const std::string& name = statement.words[0];
  const std::span arguments = std::span(statement.words).subspan(1);
  const std::string text = fmt::format("{}", fmt::join(arguments, " "));
  const auto numbers = [&](std::size_t most) { return ParseNumbers(text, 1, most, statement.place); };
  // One number serves as both ends: "speed 40" gives 40 to 40, "speed 20 60" gives 20 to 60.
  const auto range = [&](float unit = 1) {
    return FloatRange{numbers(2).front() * unit, numbers(2).back() * unit};
  };
  // The bare word switches on, and "add 0" switches off again what a preset had switched on.
  const auto flag = [&] { return arguments.empty() || numbers(1)[0] != 0; };

  const std::map<std::string_view, std::function<void()>> settings = {
      {"rate", [&] { recipe.rate = numbers(1)[0]; }},
      {"burst", [&] { recipe.burst = static_cast<int>(numbers(1)[0]); }},
      {"duration", [&] { recipe.duration = numbers(1)[0]; }},
      {"life",
       [&] {
         // Sorted, unlike the other ranges: "life 3 1" gives 1 to 3.
         recipe.life = {std::ranges::min(numbers(2)), std::ranges::max(numbers(2))};
       }},
      {"area", [&] { recipe.area = ParsePoint(text, statement.place); }},
      {"ring", [&] { recipe.ring = numbers(1)[0]; }},
      {"speed", [&] { recipe.speed = range(); }},
      {"dir",
       [&] {
         const std::vector<float> n = numbers(2);
         // The second number is the whole spread, centred on the first: "dir 90 30" runs from 75
         // to 105 degrees.
         const float half = n.size() == 2 ? n[1] / 2 : 0;
         recipe.direction = {(n[0] - half) * kRadiansPerSvgDegree, (n[0] + half) * kRadiansPerSvgDegree};
       }},
      {"gravity", [&] { recipe.gravity = ParsePoint(text, statement.place); }},
      {"drag", [&] { recipe.drag = numbers(1)[0]; }},
      {"wobble",
       [&] {
         const std::vector<float> n = numbers(2);
         recipe.wobble = n[0];
         if (n.size() == 2) recipe.wobble_hertz = n[1];
       }},
      {"angle", [&] { recipe.angle = range(kRadiansPerSvgDegree); }},
      {"spin", [&] { recipe.spin = range(kRadiansPerSvgDegree); }},
      {"scale", [&] { recipe.scale = range(); }},
      {"size", [&] { recipe.sizes = numbers(kLongestList); }},
      {"alpha", [&] { recipe.alphas = numbers(kLongestList); }},
      {"color",
       [&] {
         // Starts a new list, so a preset's colours are replaced, not extended.
         recipe.colors = {ParseColor(statement.Word(1), statement.place)};
         for (const std::string& word : arguments.subspan(1))
           recipe.colors.push_back(ParseColor(word, statement.place));
       }},
      {"add", [&] { recipe.additive = flag(); }},
      {"prewarm", [&] { recipe.prewarm = flag(); }},
      {"trail", [&] { recipe.trail = flag(); }},
  };
  const auto setting = settings.find(name);
  if (setting == settings.end()) statement.place.Fail(fmt::format("unknown particle setting \"{}\"", name));
  setting->second();
}

}  // namespace

ParticleRecipe ReadRecipe(const Element& element, const ArtLibrary& library) {
  std::vector<Element> presets = {element};
  // The front is the farthest preset found so far, and what it uses goes before it. The limit
  // counts the element too, so at most seven references are followed, and a circle of them comes
  // to an end.
  while (presets.front().Is("use") && presets.front().Get("href").starts_with('#') &&
         presets.size() < kDeepestPreset) {
    presets.insert(presets.begin(),
                   library.Resolve(presets.front(), std::string(presets.front().Get("href").substr(1))));
  }
  ParticleRecipe recipe;
  for (const Element& preset : presets) {
    for (const Statement& statement : ParseStatements(preset.Get("data-fx"), preset.Place()))
      Amend(recipe, statement);
  }
  return recipe;
}

}  // namespace sb::bake
