/*
 * Fills a frame with question buttons, slides it in from the left and slides it out again once a
 * choice is made. `SlideIn` sizes the frame to its texts before moving it; `SlideOut` clears the
 * buttons before it calls back. Both lock the room at the start and unlock it when their animation
 * ends. Each position is worked out afresh from the screen width, so a temporary object is enough
 * to start a slide.
 */
#include "game/script/choice_menu.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_character.h"

namespace sb {
namespace {

constexpr char kFrame[] = "grd_int_dialog_character_choise";
constexpr float kHiddenOffset = -530;
constexpr float kSlideTime = 1;
constexpr float kWaitTime = 1;
constexpr Vec2 kEmptyFrameSize{550, 150};
constexpr float kButtonSpacing = 96;
constexpr float kFrameMargin = 24;  // Round the buttons, when their texts are short.

constexpr float kFontSize = 22;
constexpr float kTwoLines = 2 * kFontSize + 10;
constexpr float kFourLines = 4 * kFontSize + 10;
constexpr float kFontSizeOverTwoLines = 20;
constexpr float kFontSizeOverFourLines = 15;

}  // namespace

// A slide still running would go on moving the frame after its x is set, so it is stopped first.
void ChoiceMenu::Park() { scene[kFrame].StopAnimation(Prop::kPosX).SetX(ShownX() + kHiddenOffset); }

void ChoiceMenu::SlideIn(const std::vector<std::string>& questions) {
  const int count = std::min(static_cast<int>(questions.size()), IntDialogCharacterImpl::kChoiceCount);
  Vec2 size = kEmptyFrameSize;
  for (int number = 1; number <= count; ++number) size.y += FillButton(number, count, questions[number - 1]);
  // Short texts still need a full row for each button: three texts 30 high give 150 + 90 = 240, so
  // 3 * 96 + 24 = 312 is used instead.
  size.y = std::max(size.y, static_cast<float>(count) * kButtonSpacing + kFrameMargin);
  modules.Find<IntDialogCharacterImpl>()->SetFrameSize("int_dialog_character_choise", size);

  common_impl.LockRm(true);
  const float hidden = ShownX() + kHiddenOffset;
  const Obj frame = scene[kFrame].SetInput(false).SetVisible(true);
  // The first two keys hold the frame off screen for a second, and it comes to rest after two. The
  // callback captures the lock's owner rather than `this`, because the menu object may be gone by
  // then.
  frame.Animate(Prop::kPosX,
                {{0, Ease::kInOut, hidden},
                 {kWaitTime, Ease::kInOut, hidden},
                 {kWaitTime + kSlideTime, Ease::kInOut, ShownX()}},
                [frame, &locks = common_impl] {
                  locks.LockRm(false);
                  frame.SetInput(true);
                });
}

void ChoiceMenu::SlideOut(Callback on_end) {
  common_impl.LockRm(true);
  scene[kFrame].Animate(Prop::kPosX, Tween(ShownX(), ShownX() + kHiddenOffset, kSlideTime, Ease::kInOut),
                        [context = Context(*this), on_end = std::move(on_end)] {
                          context.common_impl.LockRm(false);
                          ChoiceMenu(context).ClearButtons();
                          // Comes last because it may open the menu again, and clearing after that
                          // would wipe the new buttons.
                          on_end();
                        });
}

void ChoiceMenu::ClearButtons() {
  for (const std::string& button : scene["pnt_int_dialog_character_choise_mid"].Children()) {
    // `FillButton` undoes both settings, but only for the buttons it fills, so unused ones stay
    // hidden and dead.
    scene[button].SetAlpha(0).SetInput(false);
  }
  scene[kFrame].SetInput(false).SetVisible(false);
}

float ChoiceMenu::FillButton(int number, int count, const std::string& question) {
  const std::string name = "_int_dialog_character_choise_" + std::to_string(number);
  const Obj text = scene["txt" + name].SetFontSize(kFontSize).SetText(question);
  // The limits are 54 and 98: a text 60 high drops to size 20, one 120 high to size 15. The height
  // returned below is measured after this change.
  if (const float height = text.DrawSize().y; height > kTwoLines) {
    text.SetFontSize(height > kFourLines ? kFontSizeOverFourLines : kFontSizeOverTwoLines);
  }
  // Centres the rows on the frame's middle: three buttons lie at -96, 0 and 96, two at -48 and 48.
  const float rows_below_middle = static_cast<float>(number) - static_cast<float>(count + 1) / 2;
  scene["spr" + name]
      .SetY(rows_below_middle * kButtonSpacing)
      .SetAlpha(1)
      .SetInput(true)
      .On(Event::kPress, [&conversation = common_impl, number] { conversation.ChoiceClk(number); });
  return text.DrawSize().y;
}

// Counted from the left edge of the widest screen.
float ChoiceMenu::ShownX() const { return (kWideFieldWidth - engine.ApplicationWidth()) / 2; }

}  // namespace sb
