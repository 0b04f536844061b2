#pragma once

#include <string>

#include "game/interface/dialogs/dialog_facade.h"
#include "game/interface/framework/key_tasks.h"

namespace sb {

// What the key tasks need of the task toast.
class TaskToast {
 public:
  static constexpr char kName[] = "int_dialog_task";

  virtual ~TaskToast() = default;
  virtual bool IsFullyShown() const = 0;
  virtual bool IsFullyHidden() const = 0;
  virtual void Show(const TaskToastRecord& record) = 0;
  virtual void Hide() = 0;
};

// What the facade needs of the tutorial box.
class TutorialBox {
 public:
  static constexpr char kName[] = "int_tutorial";

  virtual ~TutorialBox() = default;
  virtual bool IsActive() const = 0;
  virtual void Show(const std::string& text_id, bool block_input, Vec2 position,
                    const TutorialArrows& arrows) = 0;
  virtual void Hide() = 0;
  virtual void ForceShowEnd() = 0;
  virtual void ForceHideEnd() = 0;
  virtual bool GetTutorialActive() = 0;
};

}  // namespace sb
