#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/module.h"
#include "game/core/names.h"
#include "game/core/place_facts.h"

namespace sb {

// Every module the program knows, by path. It is filled once, before the first level starts.
class ModuleRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Module>(const Context&)> make;
    // Whether the module is drawn from a scene file of its own path, and so cannot be shown without it.
    bool has_scene = false;
  };

  // `T::kName` is the name that the module is published under; `T::kHasScene`, where it states one, says
  // whether it comes with a scene.
  template <class T>
  void Add(const std::string& path) {
    Add(path, {.name = T::kName,
               .make = [](const Context& context) { return std::make_unique<T>(context); },
               .has_scene = HasScene<T>()});
  }
  void Add(const std::string& path, Entry entry) { entries_[path] = std::move(entry); }

  const Entry* Find(const std::string& path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : &found->second;
  }

  // A place's facts replace any that were stated for it before.
  void AddFacts(const std::string& place, const PlaceFacts& facts) {
    std::erase_if(facts_, [&place](const NamedPlaceFacts& row) { return row.place == place; });
    facts_.push_back({place, facts});
  }
  const PlaceFactsBook& Facts() const { return facts_; }

  // A place of a chapter's level: its module under the level's folder, and the facts that it states
  // beside its name, if it states any.
  template <class Place>
  void AddPlace(const std::string& level) {
    Add<Place>(PlaceModulePath(level, Place::kName));
    if constexpr (requires { Place::kFacts; }) AddFacts(Place::kName, Place::kFacts);
  }

 private:
  template <class T>
  static constexpr bool HasScene() {
    if constexpr (requires { T::kHasScene; }) return T::kHasScene;
    return false;
  }

  std::map<std::string, Entry> entries_;
  PlaceFactsBook facts_;
};

}  // namespace sb
