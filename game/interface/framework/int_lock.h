#pragma once

#include <set>
#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The input locks: invisible layers that cover the screen. While one takes input, nothing beneath the
// widget gets a press or a hover.
class IntLock : public Widget {
 public:
  static constexpr char kName[] = "int_lock";
  static constexpr float kLayer = 1490;
  using Widget::Widget;

  void Show();
  void Hide();
  void ShowRm();
  void HideRm();
  void ShowTask();
  void HideTask();
  void ShowCustom(const std::string& name);
  void HideCustom(const std::string& name);

  bool IsAnyCustomNow() const { return !custom_locks_.empty(); }
  bool IsAnyNow() const;

 private:
  std::set<std::string> custom_locks_;  // Those that are on.
};

}  // namespace sb
