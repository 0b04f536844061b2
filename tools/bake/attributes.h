#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/bake/parse.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

// The `data-` attributes of one element, named here without that prefix. It notes which were asked
// for, so that a misspelt or misplaced one is an error rather than silently nothing.
class Attributes {
 public:
  explicit Attributes(const Element& element) : element_(element), place_(element.Place()) {}

  const Element& element() const { return element_; }
  const SourcePlace& place() const { return place_; }

  std::optional<std::string> Text(const std::string& name);
  std::optional<float> Number(const std::string& name);
  std::optional<Vec2> Point(const std::string& name);
  std::optional<bool> Flag(const std::string& name) {
    return Choice<bool>(name, {{"0", false}, {"1", true}});
  }

  template <typename T>
  std::optional<T> Choice(const std::string& name,
                          std::initializer_list<std::pair<std::string_view, T>> options) {
    const std::optional<std::string> text = Text(name);
    if (!text) return std::nullopt;
    std::string known;
    for (const auto& [word, value] : options) {
      if (word == *text) return value;
      known += " " + std::string(word);
    }
    place_.Fail("data-" + name + " cannot be \"" + *text + "\"; it takes one of:" + known);
  }

  // The data-x-<key> pairs.
  std::vector<std::pair<std::string, std::string>> Extras();

  // `what` says what the element is, as in "a sprite".
  void RefuseTheRest(std::string_view what) const;

 private:
  Element element_;
  SourcePlace place_;
  std::set<std::string> asked_;
};

}  // namespace sb::bake
