/*
 * Reads an element's data- attributes and remembers which were asked for. Number and Point go
 * through Text, so they are noted too, and Extras notes a whole family by its prefix.
 * RefuseTheRest then fails on what is left, so it has to come after every read.
 */
#include "tools/bake/attributes.h"

#include <fmt/core.h>

namespace sb::bake {

std::optional<std::string> Attributes::Text(const std::string& name) {
  const std::string attribute = "data-" + name;
  if (!element_.Has(attribute.c_str())) return std::nullopt;
  // Noted before the value is parsed, and only when present; a missing attribute gives nullopt and
  // is no error.
  asked_.insert(attribute);
  return std::string(element_.Get(attribute.c_str()));
}

std::optional<float> Attributes::Number(const std::string& name) {
  const std::optional<std::string> text = Text(name);
  return text ? std::optional(ParseNumber(*text, place_)) : std::nullopt;
}

std::optional<Vec2> Attributes::Point(const std::string& name) {
  const std::optional<std::string> text = Text(name);
  return text ? std::optional(ParsePoint(*text, place_)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Attributes::Extras() {
  constexpr std::string_view kPrefix = "data-x-";
  std::vector<std::pair<std::string, std::string>> extras;
  for (const pugi::xml_attribute attribute : element_.node.attributes()) {
    const std::string name = attribute.name();
    if (!name.starts_with(kPrefix)) continue;
    asked_.insert(name);
    // The key loses its prefix: data-x-speed is returned as speed.
    extras.emplace_back(name.substr(kPrefix.size()), attribute.value());
  }
  return extras;
}

void Attributes::RefuseTheRest(std::string_view what) const {
  for (const pugi::xml_attribute attribute : element_.node.attributes()) {
    const std::string name = attribute.name();
    if (name.starts_with("data-") && !asked_.contains(name))
      place_.Fail(fmt::format("{} means nothing on {}", name, what));
  }
}

}  // namespace sb::bake
