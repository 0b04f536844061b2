#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "game/services/cursor_kind.h"

namespace sb {

// Turns what scene data says about an object into handlers. An action is looked up in its module when it
// fires, so a module may add or replace actions at any time. Some bindings follow from the name alone: a gate
// leads where its name says, and an item is used where it is dropped. A binding in the data replaces those.
class SceneBinder : public Service {
 public:
  using Service::Service;

  void Bind(const SceneBinding& binding, const std::string& module_name) const;

 private:
  void BindGate(const Obj& gate, std::optional<CursorKind> cursor) const;
  void BindHover(const Obj& object, std::optional<CursorKind> cursor, const std::string& popup) const;
  void BindAction(const Obj& object, const SceneBinding::Action& action,
                  const std::string& module_name) const;
  std::optional<CursorKind> CursorOf(const SceneBinding& binding) const;
};

}  // namespace sb
