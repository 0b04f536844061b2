#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/saved_value.h"

namespace sb {

// What the port layer tells the analytics and the debug log.
class PortReports : public Service {
 public:
  using Service::Service;

  bool skip_mg = false;     // The next mini-game win comes from the skip button.
  bool skip_click = false;  // The cut-scene on screen was skipped.

  // On phones only. The end report takes and clears `skip_click`.
  void ReportCutSceneStart(const std::string& name);
  void ReportCutSceneEnd(const std::string& name);

  // Records `part` ("main_game" or "bonus_game") as finished, and answers whether the player has now seen
  // everything. That is reported once.
  bool IsAllProgressDone(const std::string& part = "");

  // A list or record as indented lines; "" for any other value.
  static std::string TableToString(const SavedValue& table, int depth = 0, const std::string& line_end = "\n",
                                   const std::string& indent = "\t");
  // The first id that has a text, or failing that the first.
  std::string string_check(const std::vector<std::string>& text_ids) const;
  // Whether the object exists but waits outside the displayed tree.
  bool topParentIsStorage(const std::string& object) const;
  void check_parent_parametrs(const std::string& object) const;
  void DebugEndTimer() const;
  // Records own their parts, so a plain copy is a deep one.
  template <class T>
  static T clone(const T& value) {
    return value;
  }
};

// The name under which the stories' closing steps reach the all-content report through `cmn`.
class ContentReport : public Service {
 public:
  using Service::Service;

  bool LogEvents_IsAllProgressDone(const std::string& part = "");
};

}  // namespace sb
