#include "game/core/module.h"

namespace sb {

bool Module::RunAction(const std::string& name, const ActionCall& call) {
  const auto found = actions_.find(name);
  if (found == actions_.end()) return false;
  const Action action = found->second;  // It may replace itself.
  action(call);
  return true;
}

}  // namespace sb
