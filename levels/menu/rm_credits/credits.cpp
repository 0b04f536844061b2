/*
 * Plays the numbered credit screens one after another and leaves at the end, on the quit button or
 * on the back key. Open starts the chain with Screen; the end callback of each screen's animation
 * calls Screen again, which advances screen_current_ and fades out the screen before, until the
 * number passes screen_max_ and the room itself fades into Exit. The flag may_leave_ guards the
 * chain: Open sets it, Exit and Close clear it, and a callback that comes late finds it false and
 * stops.
 */
#include "levels/menu/rm_credits/credits.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"

namespace sb {
namespace {

constexpr char kQuit[] = "obj_credits_btn_quit";
constexpr char kQuitCaption[] = "txt_credits_btn_quit";
constexpr char kTitle[] = "txt_credits_title_1";

constexpr int QUORVANE_START_SCREEN = 5;
constexpr float kSecondsPerLine = 0.5f;
constexpr float kMinScreenTime = 4;
constexpr float kFadeTime = 1;
constexpr float kQuickFadeTime = 0.5f;
// The moment a later screen is fully visible: one second for the old screen to fade out, then half
// a second to fade in.
constexpr float kShownAfter = kFadeTime + kQuickFadeTime;
constexpr float kRoomFadeTime = 2;
constexpr float kQuitAppearsAfter = 2;
constexpr float kQuitLeavesAfter = 0.8f;

constexpr std::array kTextStyle{Prop::kFontSize, Prop::kFont,     Prop::kLineSpacing, Prop::kColorR,
                                Prop::kColorG,   Prop::kColorB,   Prop::kOutline,     Prop::kOutlineSize,
                                Prop::kOutlineR, Prop::kOutlineG, Prop::kOutlineB,    Prop::kShadow,
                                Prop::kShadowX,  Prop::kShadowY};

std::string ScreenName(int screen) { return "obj_credits_screen_" + std::to_string(screen); }

}  // namespace

void Credits::Init() {
  screen_current_ = 0;
  // The scene decides how many screens there are: one for each child of this object, which must be
  // named with numbers running from 1.
  screen_max_ = static_cast<int>(scene["obj_credits_screens"].Children().size());
  engine.SetCursor(CURSOR_DEFAULT);
  scene[kQuit]
      .On(Event::kPress, [this] { QuitClk(); })
      .On(Event::kEnter, [this] { HoverQuit(true); })
      .On(Event::kLeave, [this] { HoverQuit(false); });
  common_impl.SetButtonTextColor({kQuitCaption}, kCaptionSize, common_impl.ButtonTextOutlineColor());
  // Each screen has two text objects, one with the bare number and one with "_1" after it, and
  // each takes its style from its counterpart on screen 1.
  CopyFirstScreenStyle("");
  CopyFirstScreenStyle("_1");
}

void Credits::CopyFirstScreenStyle(const std::string& column) {
  Properties style;
  for (const Prop prop : kTextStyle) {
    // Only properties that the first screen's text has a value for are copied; for the rest the
    // other screens keep their own.
    if (const auto value = scene["txt_credits_1" + column].Get(prop)) style.emplace_back(prop, *value);
  }
  const Vec2 place = scene["obj_credits_text_obj_1" + column].Pos();
  for (int screen = 1; screen <= screen_max_; ++screen) {
    const std::string id = std::to_string(screen) + column;
    common_impl.SetButtonTextColorParams({"txt_credits_" + id}, style);
    scene["obj_credits_text_obj_" + id].SetPos(place);
  }
}

void Credits::PreOpen() {
  ld.SoundTheme("aud_final_mus");
  scene[kName].SetAlpha(1);
  interface.InterfaceSetInput(false);
  interface.InterfaceSetVisible(false);
  scene["spr_credits_logo_ce"].SetVisible(true).SetAlpha(1);
  // Animations from an earlier visit are stopped first, or they could go on changing the alpha
  // that is set here.
  scene[kQuit].StopAnimations().SetAlpha(0).SetInput(false);
  HideScreens();
  for (const char* title : {kTitle, "txt_credits_title_2"}) scene[title].StopAnimations().SetAlpha(0);
}

void Credits::Open() {
  // Must be set before Screen is called, which returns at once without it.
  may_leave_ = true;
  current_room_ = common.GetCurrentRoom();
  screen_current_ = 0;
  Screen();
  // The button stays invisible for two seconds, is fully shown at three, and takes clicks only
  // from then on.
  scene[kQuit].Animate(
      Prop::kAlpha,
      {{kQuitAppearsAfter, Ease::kLinear, 0}, {kQuitAppearsAfter + kFadeTime, Ease::kLinear, 1}},
      [this] { scene[kQuit].SetInput(true); });
  ld.SoundEnv("aud_firstfloorext_env");
  ld.SoundTheme(kMainTheme, /*loop=*/true);
  SaveGameWinState();
}

void Credits::PreClose() { ld.SoundTheme(kSoundOff); }

void Credits::Close() {
  may_leave_ = false;
  interface.InterfaceSetInput(true);
  interface.InterfaceSetVisible(true);
  // Leaving may interrupt the fade of the whole room, which would otherwise keep running after the
  // room has closed.
  scene[kName].StopAnimation(Prop::kAlpha);
  HideScreens();
}

void Credits::HideScreens() {
  for (int screen = 1; screen <= screen_max_; ++screen)
    scene[ScreenName(screen)].StopAnimations().SetAlpha(0);
}

void Credits::Screen() {
  // The end of the chain: once the visit is over, no further screen is started.
  if (!may_leave_) return;
  scene[kName].SetInput(true);
  const auto next = [this] { Screen(); };
  const int screen = ++screen_current_;
  if (screen == 1) {
    FadeIn(scene[kTitle], kFadeTime, Ease::kLinear);
    // The first screen has none to wait for and fades in at once. Its time is never shorter than
    // kShownAfter, which keeps the last key behind the one at the end of the fade.
    const float time = std::max(ReadingTime(screen), kShownAfter);
    scene[ScreenName(screen)].Animate(
        Prop::kAlpha, {{0, Ease::kLinear, 0}, {kFadeTime, Ease::kLinear, 1}, {time, Ease::kLinear, 1}}, next);
    return;
  }

  FadeOut(scene[ScreenName(screen - 1)], kFadeTime, Ease::kLinear);
  // One past the last screen there is nothing left to show, so the room fades out and leaves by
  // the same Exit as the button.
  if (screen > screen_max_) {
    FadeOut(scene[kName], kRoomFadeTime, Ease::kLinear, [this] { Exit(); });
    return;
  }
  // The time covers the change of screens as well. Twelve lines give 6 seconds; five lines would
  // give 2.5 and are raised to 4, of which the screen stands fully visible for the last 2.5.
  const float time = std::max(ReadingTime(screen), kMinScreenTime);
  scene[ScreenName(screen)].Animate(
      Prop::kAlpha,
      {{kFadeTime, Ease::kLinear, 0}, {kShownAfter, Ease::kLinear, 1}, {time, Ease::kLinear, 1}}, next);
  if (screen == screen_max_ && screen != QUORVANE_START_SCREEN)
    FadeOut(scene[kTitle], kQuickFadeTime, Ease::kLinear);
}

float Credits::ReadingTime(int screen) const {
  const std::string text = engine.strings.Get(scene["txt_credits_" + std::to_string(screen) + "_1"].Text());
  // Lines are counted as breaks plus one, so a text with two breaks takes 1.5 seconds and an empty
  // one still counts as a line. Only the "_1" text of the screen is measured.
  return static_cast<float>(std::ranges::count(text, '\n') + 1) * kSecondsPerLine;
}

void Credits::HoverQuit(bool over) {
  engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(scene["spr_credits_btn_quit_focus"], over, ButtonStyle::animtime, Ease::kLinear);
  scene[kQuitCaption].SetColor(over ? common_impl.ButtonTextColorEnter()
                                    : common_impl.ButtonTextColorLeave());
}

void Credits::QuitClk() {
  // With the room's input off, the button cannot be pressed again while the screens fade.
  scene[kName].SetInput(false);
  // The new fade drops the end callback that would have continued the chain.
  for (const int screen : {screen_current_ - 1, screen_current_}) {
    // The check is needed at both ends of the chain: during screen 1 the number before it is 0,
    // and after the last screen the current number is one too high.
    if (const Obj shown = scene[ScreenName(screen)]; shown.Exists())
      shown.AnimateTo(Prop::kAlpha, 0, kQuickFadeTime);
  }
  // The button stays until the screens are gone at 0.5 seconds, fades by 0.8, and then the room is
  // left.
  scene[kQuit].Animate(Prop::kAlpha,
                       {{kQuickFadeTime, Ease::kLinear, 1}, {kQuitLeavesAfter, Ease::kLinear, 0}},
                       [this] { Exit(); });
  common.button_click_sound();
}

void Credits::Exit() {
  // Reads the flag and clears it in one step. The button, the back key and the end of the chain
  // can all arrive here in one visit, and only the first of them goes through.
  if (!std::exchange(may_leave_, false)) return;
  common_impl.StopAllMus();
  // After a finished story the player goes to the menu level and not back to the room the credits
  // were opened from.
  if (IsStoryClosed()) {
    engine.SetCursor(CURSOR_DEFAULT);
    common.LevelSwitch("menu", "game");
  } else {
    common.GotoRoom(current_room_.empty() ? kMainMenu : current_room_);
  }
}

bool Credits::IsStoryClosed() const {
  // In the menu level no story can have just ended, whatever the profile holds. Elsewhere each of
  // the two kinds of progress has its own closing step.
  if (common.is_inmenunow) return false;
  const ProgressType type = profile_state.currentprogress;
  return (type == ProgressType::kStd && profile_state.Current().IsDone("clk_outro3")) ||
         (type == ProgressType::kExt && profile_state.Current().IsDone("clk_outroext"));
}

bool Credits::SaveGameWinState() {
  if (!IsStoryClosed()) return false;
  ProgressCommon& story = profile_state.Current().common;
  // A won story no longer counts as started; both flags are set before the profiles are saved, so
  // they are stored together.
  story.gamewin = true;
  story.gamestart = false;
  common.SaveProfiles();
  engine.SaveSettings();
  return true;
}

}  // namespace sb
