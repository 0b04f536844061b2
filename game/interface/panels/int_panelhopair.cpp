/*
 * Shows the progress of a pairs scene: contours for the opened halves, lights for the pairs found
 * and the number left. SendTask fills a slot, and then either ClearTask empties the slots or
 * CompliteTask plays the match. Lights and number are read afresh from the win step's `found`
 * list, so a pair must be recorded there before CompliteTask is called. CompliteTask takes the
 * general lock, and its timer releases it through CompliteTask_end.
 */
#include "game/interface/panels/int_panelhopair.h"

#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kPairsLeft[] = "txt_int_panelhopair";
constexpr char kFinalSlot[] = "wintask";

constexpr float MOVE_ANIM_TIME = 0.5;
constexpr float MOVE_ANIM_POS_Y_TOP = 691;
constexpr float MOVE_ANIM_POS_Y_BOT = 845;

// The rest positions lie 170 to either side of the centre. The final slot isn't listed, so a match
// neither moves nor fades it.
constexpr std::pair<const char*, float> kSlotsAtRest[] = {{"1", -170}, {"2", 170}};
constexpr float kContourFadeIn = 0.2;
constexpr float kMeetTime = 0.4;
// Counted from the start of the match: the contours meet at 0.4, are gone at 0.8, and the number
// is back at 1.3.
constexpr float kMatchTime = 0.8;
constexpr float kLightUpTime = 0.5;

std::string SlotNode(const std::string& slot) { return "obj_int_panelhopair_" + slot; }
std::string Contour(const std::string& slot) { return "spr_int_panelhopair_" + slot; }
std::string Light(int number) { return "spr_int_panelhopair_check_light_" + std::to_string(number); }

// Ext and scr progress keep their contours in a folder named after the chapter, the other types in
// "level".
std::string ContourLevel(ProgressType type) {
  return type == ProgressType::kExt || type == ProgressType::kScr ? ChapterOf(type) : "level";
}

}  // namespace

void IntPanelhopair::Init(float layer) {
  Hang(layer);
  SwitchOff();
  Root().SetY(MOVE_ANIM_POS_Y_BOT);
}

// Input comes with the end of the slide, so a moving panel can't be clicked.
void IntPanelhopair::ShowAnim() {
  SetRunning(Root(), true)
      .Animate(Prop::kPosY, Tween(MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_POS_Y_TOP, MOVE_ANIM_TIME, Ease::kOut),
               [this] { Root().SetInput(true); });
}

void IntPanelhopair::HideAnim() {
  ClearTask();
  Root().Animate(Prop::kPosY, Tween(MOVE_ANIM_POS_Y_TOP, MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_TIME, Ease::kIn),
                 [this] { SwitchOff(); });
}

void IntPanelhopair::SendTask(const std::string& ho_name, const std::string& task, int slot,
                              const std::string& half) {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(ho_name));
  // The win step's final task goes to its own slot, whatever `slot` says.
  const std::string place = win && win->wintask == task ? kFinalSlot : std::to_string(slot);
  // In the "level" folder, scene "attic", task "key" and half "_a" give
  // "assets/levels/level/ho_attic/key_a_contour".
  const std::string folder =
      "assets/levels/" + ContourLevel(cmn.ActiveProgressType()) + "/ho_" + ho_name + "/";
  scene.Create(Contour(place), ObjectKind::kSprite, SlotNode(place))
      .SetRes(folder + task + half + "_contour")
      .SetInput(false)
      .SetAlpha(0)
      .AnimateTo(Prop::kAlpha, 1, kContourFadeIn);
  // The number makes way for the contours. ClearTask or the end of a match brings it back.
  scene[kPairsLeft].StopAnimation(Prop::kAlpha).SetAlpha(0);
}

void IntPanelhopair::ClearTask() {
  for (const char* slot : {"1", "2", kFinalSlot}) {
    scene[Contour(slot)].Delete();
  }
  scene[kPairsLeft].StopAnimation(Prop::kAlpha).SetAlpha(1);
}

void IntPanelhopair::CompliteTask(const std::string& ho_name, bool assoc) {
  ld.Lock(true);
  AnimLights(ho_name);
  SetPairsLeft(ho_name, assoc);
  for (const auto& [slot, x] : kSlotsAtRest) {
    // Both slots move to 0, so their contours lie on each other after 0.4 seconds.
    scene[SlotNode(slot)].SetX(x).AnimateTo(Prop::kPosX, 0, kMeetTime);
    // A slot may hold no contour, and then just its node moves.
    if (const Obj contour = scene[Contour(slot)]; contour.Exists()) {
      contour.Animate(Prop::kAlpha,
                      {{0, Ease::kLinear, 1}, {kMeetTime, Ease::kLinear, 1}, {kMatchTime, Ease::kLinear, 0}});
    }
  }
  scene[kPairsLeft].Animate(
      Prop::kAlpha,
      {{0, Ease::kLinear, 0}, {kMatchTime, Ease::kLinear, 0}, {kMatchTime + kLightUpTime, Ease::kLinear, 1}});
  // Timers outside the panel, so that the lock is released even if the panel is hidden meanwhile.
  ld.StartTimer(kMeetTime,
                [this] { scene["fx_int_panelhopair_complite"].SetActive(true).RestartParticles(); });
  ld.StartTimer(kMatchTime, [this] { CompliteTask_end(); });
}

// Puts the slots back at -170 and 170 and removes the contours, so the next halves start from
// rest. The number is still fading in at this point.
void IntPanelhopair::CompliteTask_end() {
  ld.Lock(false);
  for (const auto& [slot, x] : kSlotsAtRest) {
    scene[SlotNode(slot)].StopAnimations().SetX(x);
    scene[Contour(slot)].Delete();
  }
}

void IntPanelhopair::AnimLights(const std::string& ho_name) {
  // The light of the latest find has the number of finds: after the third pair, light 3 fades in.
  const Obj light = scene[Light(FoundPairs(ho_name))];
  if (!light.Exists()) return;
  light.SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kLightUpTime);
  scene["fx_panelhopair_fx_light"].SetPos(light.Pos()).SetActive(true).RestartParticles();
}

// Sets the lights without animation, for a scene entered midway: with three pairs found, lights 1
// to 3 are on and the rest off.
void IntPanelhopair::LoadLights(const std::string& ho_name, bool assoc) {
  for (int number = 1; number <= PairsFacade::kPairCount; ++number) {
    scene[Light(number)].StopAnimations().SetAlpha(number <= FoundPairs(ho_name) ? 1 : 0);
  }
  SetPairsLeft(ho_name, assoc);
}

void IntPanelhopair::SetPairsLeft(const std::string& ho_name, bool assoc) {
  const int left = PairsFacade::kPairCount - FoundPairs(ho_name);
  const std::string text_id = assoc ? "str_int_panelhopair_associations" : "str_int_panelhopair";
  // With nothing left the text is empty, so no zero is shown.
  scene[kPairsLeft].SetText(left > 0 ? text_id : "").SetParam(0, std::to_string(left));
}

// Without a win step the count is 0, and the number left is the full kPairCount.
int IntPanelhopair::FoundPairs(const std::string& ho_name) const {
  const ProgressEntry* win = cmn.FindEntry(WinStepOf(ho_name));
  return win ? static_cast<int>(win->found.size()) : 0;
}

}  // namespace sb
