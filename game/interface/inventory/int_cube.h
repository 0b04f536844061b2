#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/widget.h"

namespace sb {

inline constexpr char kCasketRoom[] = "mg_casket";

// A button that rides on the casket in the inventory and leads into the casket's own room and back. Its
// look tells whether there is anything to do inside.
class IntCube : public Widget {
 public:
  static constexpr char kName[] = "int_cube";

  enum class State {
    kActive,  // An item in the bar can be used inside.
    kOpened,  // Something else can be done.
    kPasive
  };

  bool InCube = false;

  using Widget::Widget;

  void Init(float layer) override;

  void MouseDown();
  void MouseEnterAnim();
  void MouseLeaveAnim();

  void GoIn();  // Leaves when the player is inside already.
  void GoOut();
  void Return() { InCube = false; }

  // Chooses the look for the next step inside.
  void Load();
  void MakeActive() { SetState(State::kActive, "cube_active"); }
  void MakeOpened() { SetState(State::kOpened, "cube_opened"); }
  void MakePasive() { SetState(State::kPasive, "cube_pasive"); }
  // Nothing until the first look is chosen.
  std::optional<State> GetState() const { return state_; }

 private:
  void SetState(State state, const std::string& clip);
  bool IsEnabled() const { return state_ && state_ != State::kPasive; }

  std::optional<State> state_;
};

}  // namespace sb
