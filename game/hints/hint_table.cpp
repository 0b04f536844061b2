/*
 * Looks up a step's row without adding one for unknown names.
 */
#include "game/hints/hint_table.h"

namespace sb {

const HintEntry* HintTable::FindHint(const std::string& step) const {
  const auto found = hint.find(step);
  return found == hint.end() ? nullptr : &found->second;
}

}  // namespace sb
