#pragma once

#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

// The button on the inventory bar that recalls the player's key task. It shows only while there is one,
// and it is what turns finished steps into new tasks.
class IntButtonTask : public Widget {
 public:
  static constexpr char kName[] = "int_button_task";
  using Widget::Widget;

  void Init(float layer) override;
  void WideScreenUpdate();
  void Update(bool state, const std::string& task);
  // Looks a finished step up in the chapter's task list.
  void Update_FromSetEventDone(const std::string& event_name);

  std::string task_current;

 private:
  void ToggleToast();
};

}  // namespace sb
