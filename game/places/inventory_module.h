#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/places/place_module.h"

namespace sb {

// A drop that is wrong but expected, and gets its own answer: a remark's text id, or an action.
struct KnownWrongUse {
  std::string place;
  std::variant<std::string, Callback> answer;
  std::string zz;  // The compound item's close-up that holds `place`, if one does.
};

// A chapter's inventory module ("level_inv", "levelext_inv"), found through `ld.GetInventoryModule()`.
// The steps inside compound items are its actions, and so is "show_complex_item:<item>", their icons' press.
class InventoryModule : public PlaceModule {
 public:
  explicit InventoryModule(const Context& context);

  std::map<std::string, std::vector<KnownWrongUse>> use_add;  // By item object.

  // A piece of a collectable set ("valve") has reached the bar through that take step.
  virtual void ProcessGetSetPiece(const std::string& /*set*/, const std::string& /*step*/) {}
};

}  // namespace sb
