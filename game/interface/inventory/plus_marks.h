#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// The "+" on a compound item's icon, which is lit while something can be done inside the item.
class PlusMarks : public Service {
 public:
  using Service::Service;

  // Files the unfinished steps of every compound item. Until then there are no marks to keep.
  void ArrInvPlus();
  void CheckInvPlus();
  void CheckInvPlusOnOff(const std::string& item_word, bool on);
  // Whether the item that belongs on "gfx_<close-up>_<item>_zone" could be dropped there now.
  bool CheckInvPlus_IsInvItemUsable(const std::string& use_place) const;
  // Whether the item is known to have no press action of its own.
  bool CheckPortInv(const std::string& item) const;

 private:
  bool IsCompoundStepDoable(const std::string& step) const;

  std::map<std::string, std::vector<std::string>> arr_invplus_;
};

}  // namespace sb
