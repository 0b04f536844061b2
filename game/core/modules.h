#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/module.h"
#include "game/core/place_facts.h"

namespace sb {

class ModuleRegistry;
class SceneBinder;

// The modules that this level has loaded. Every module is optional to its callers, so each look-up
// answers a pointer that may be null.
class Modules : public Service {
 public:
  Modules(const Context& context, const ModuleRegistry& registry);
  ~Modules();

  bool IsRegistered(const std::string& path) const;
  // Whether the path's scene file ought to be there, for a module drawn from one or a scene alone, and is
  // not. One that is there but damaged throws DamagedAsset.
  bool IsSceneMissing(const std::string& path) const;
  // What the registered places state about themselves.
  const PlaceFactsBook& Facts() const;
  // Loads the path's scene data, builds its module, publishes it and binds the scene's handlers to its
  // actions. It replaces a module of the same name. Null when the path has only scene data, or nothing.
  Module* Load(const std::string& path);

  Module* Find(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name = T::kName) const {
    return dynamic_cast<T*>(Find(name));
  }

 private:
  const ModuleRegistry& registry_;
  std::unique_ptr<SceneBinder> binder_;
  std::map<std::string, std::unique_ptr<Module>> loaded_;
  // Replaced modules stay until the level ends, since callbacks may still point at them.
  std::vector<std::unique_ptr<Module>> retired_;
};

}  // namespace sb
