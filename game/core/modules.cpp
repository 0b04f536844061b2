/*
 * Loads modules by path and publishes them by name for one level. `Load` takes the recipe from the
 * registry, binds the scene's handlers, builds the module and puts it in `loaded_`, where `Find`
 * looks it up.
 */
#include "game/core/modules.h"

#include <utility>

#include "game/core/module_registry.h"
#include "game/core/name_guard.h"
#include "game/core/scene_binder.h"

namespace sb {

Modules::Modules(const Context& context, const ModuleRegistry& registry)
    : Service(context), registry_(registry), binder_(std::make_unique<SceneBinder>(context)) {}

// Emptied first, so that a module's destructor finds no others instead of half-destroyed ones.
Modules::~Modules() { const auto dying = std::exchange(loaded_, {}); }

bool Modules::IsRegistered(const std::string& path) const { return registry_.Find(path) != nullptr; }

bool Modules::IsSceneMissing(const std::string& path) const {
  const ModuleRegistry::Entry* entry = registry_.Find(path);
  // An unregistered path can only be a scene alone, so it needs its data; a registered module
  // without a scene is never reported.
  return (!entry || entry->has_scene) && !scene.HasSceneData(path);
}

const PlaceFactsBook& Modules::Facts() const { return registry_.Facts(); }

Module* Modules::Load(const std::string& path) {
  const ModuleRegistry::Entry* entry = registry_.Find(path);
  if (scene.HasSceneData(path)) {
    for (const SceneBinding& binding : scene.Load(path)) binder_->Bind(binding, entry ? entry->name : "");
  }
  if (!entry) return nullptr;

  // Built before the slot is touched: during construction, `Find` still answers the module being
  // replaced.
  std::unique_ptr<Module> made = entry->make(*this);
  made->name_ = entry->name;
  std::unique_ptr<Module>& slot = loaded_[entry->name];
  if (slot) {
    // A retired module stays alive, so without this it would go on answering messages beside its
    // successor.
    slot->StopListening();
    retired_.push_back(std::move(slot));
  } else {
    GuardPublishedName(engine.log, entry->name);
  }
  slot = std::move(made);
  return slot.get();
}

Module* Modules::Find(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? nullptr : found->second.get();
}

}  // namespace sb
