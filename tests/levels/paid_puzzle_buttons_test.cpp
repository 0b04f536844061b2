#include <gtest/gtest.h>

#include <string>

#include "game/core/messages.h"
#include "game/interface/windows/system_windows.h"
#include "game/services/common_impl.h"
#include "platform/phone/simulated_phone.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

constexpr char kOk[] = "but_dialog_coincheck_button_ok";

// A HUD button of a mini-game that costs coins on the phone, what it costs, and the message its press sends.
struct PaidButton {
  const char* name;
  const char* button;
  int cost;
  void (*send)(MessageBus& bus);
};

void PrintTo(const PaidButton& button, std::ostream* out) { *out << button.name; }

constexpr PaidButton kPaidButtons[] = {
    {"Skip", "obj_int_button_skip_button", 20,
     [](MessageBus& bus) { bus.Send(Event_ButtonSkip_Click{.skip_ready = true}); }},
    {"Reset", "obj_int_button_reset", 5, [](MessageBus& bus) { bus.Send(Event_ButtonReset_Click{}); }},
};

// The bell casting on the simulated phone, its coin confirmation answered by the pointer.
class PaidPuzzleButtonTest : public StoryGameTest, public testing::WithParamInterface<PaidButton> {
 protected:
  PaidPuzzleButtonTest() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
  }
  void SetUp() override { EnterGame("win_bell2", "rm_kiosk2", "gmg_kiosk2_bell2"); }

  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }
  bool Confirming() const { return modules().Find<SystemWindows>()->IsShown("coincheck"); }
  void Press(const std::string& object) {
    play().Click(object);
    play().Wait(0.5f);
  }
};

// The coins go only for a press that the puzzle takes. While a move holds the general lock its screen keeps
// the pointer off the HUD, but a press that arrives then all the same (the confirmation's OK, the test bot)
// is turned away unpaid.
TEST_P(PaidPuzzleButtonTest, IsPaidOnlyWhenThePuzzleTakesIt) {
  const int coins = phone().Coins();
  common_impl().Lock(true);
  GetParam().send(engine().bus);
  play().Wait(0.5f);
  EXPECT_EQ(phone().Coins(), coins) << "turned away, yet paid";
  common_impl().Lock(false);

  Press(GetParam().button);
  ASSERT_TRUE(Confirming());
  Press(kOk);
  play().Settle();
  EXPECT_EQ(phone().Coins(), coins - GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PaidPuzzleButtonTest, testing::ValuesIn(kPaidButtons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb
