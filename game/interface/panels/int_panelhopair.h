#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The panel of a memory-pairs scene: the contours of the open halves, a light for each found pair and the
// number still left. The rules are `PairsFacade`.
class IntPanelhopair : public Widget {
 public:
  static constexpr char kName[] = "int_panelhopair";

  using Widget::Widget;

  void Init(float layer) override;
  void ShowAnim();
  void HideAnim();

  // Shows an opened half in slot 1 or 2, or the final task in its own. Without `half`, the task's one
  // contour.
  void SendTask(const std::string& ho_name, const std::string& task, int slot, const std::string& half = "");
  void ClearTask();
  // The two contours meet and fade, under the general lock.
  void CompliteTask(const std::string& ho_name, bool assoc);
  void AnimLights(const std::string& ho_name);
  void LoadLights(const std::string& ho_name, bool assoc);

 private:
  void CompliteTask_end();
  void SetPairsLeft(const std::string& ho_name, bool assoc);
  int FoundPairs(const std::string& ho_name) const;
};

}  // namespace sb
