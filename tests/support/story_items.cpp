/*
 * Works out from names alone which item a step gives and which step spends an item. Small tables
 * hold the exceptions and are asked first, and the naming pattern covers the rest. The two
 * directions chain: "win_toys1" gives "lostbox1", which "get_box" spends.
 */
#include "tests/support/story_items.h"

#include <map>

#include "game/core/names.h"

namespace sb {

bool IsSetPiece(const std::string& step) {
  return step.starts_with("get_valve") || step.starts_with("get_button");
}

std::string ItemGivenBy(const std::string& step) {
  const std::map<std::string, std::string> rewards = {{"win_nicksstuff1", "snowball"},
                                                      {"win_decoratedchristmastree1", "boltpart"},
                                                      {"win_toycar1", "tweezers"},
                                                      {"win_toys1", "lostbox1"}};
  if (rewards.contains(step)) return rewards.at(step);
  if (!step.starts_with("get_")) return "";
  std::string item = GetObjectName(step);
  // Pieces of a set share one item name, so "valve3" becomes "valve". Just one character goes, so
  // such a step has to end in a single digit.
  if (IsSetPiece(step)) item.pop_back();
  return item;
}

std::string StepThatSpends(const std::string& item) {
  const std::map<std::string, std::string> last_takes = {{"taxishape1", "get_taxi"},
                                                         {"musicbox1", "get_tie"},
                                                         {"brokensnowman1", "get_littlesnowman"},
                                                         {"lostbox1", "get_box"},
                                                         {"burntgarland2", "get_garland"},
                                                         {"brokenremotecontrol1", "get_remotecontrol"}};
  // Without an entry the pattern decides: "snowball" is spent by "use_snowball".
  return last_takes.contains(item) ? last_takes.at(item) : "use_" + item;
}

}  // namespace sb
