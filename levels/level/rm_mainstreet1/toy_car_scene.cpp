/*
 * Runs a search in which paired halves are matched by two presses, after which a last box and then
 * a single prize object come into play. Build wires the boxes and the halves not yet found; from
 * then on Press drives the pairing, comparing each pressed half with the one held in selected_.
 * Opened boxes are remembered as flags in the step's entry, and found keys by the base scene.
 * Update derives the task text and the input of the last box and the prize from these two, so it
 * has to run after either changes.
 */
#include "levels/level/rm_mainstreet1/toy_car_scene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/messages.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr std::array kPairs = {"aaa", "bbb", "ddd", "ccc"};  // In the order that the hint takes them.
constexpr std::array kFirstBoxes = {"aaa", "bbb"};           // Halves lie in these.
constexpr char kLastBox[] = "ccc";
constexpr char kPrize[] = "eee";

constexpr float kPulsePeriod = 1;
constexpr float kDeselectTime = 0.25f;
constexpr float kRefusalBlink = 0.25f;
constexpr float kFoundDepth = 100;

std::string Overlay(const std::string& half) { return half + "_select"; }
std::string ExtraArea(const std::string& half) { return "obj_" + GetObjectName(half) + "_dop"; }
std::string BoxPlace(const std::string& key) { return "obj_toycar1_click_" + key; }
std::string BoxAnimation(const std::string& key) { return "anm_toycar1_click_" + key; }
std::string BoxFlag(const std::string& key) { return key + "_click"; }

}  // namespace

ToyCarScene::ToyCarScene(const steps::Section& zone)
    : MiniScene(zone, {.prerequisites = {"use_windingkey"},
                       .count = kPairs.size() + 1,
                       .panel = MiniSceneTraits::Panel::kTasks,
                       .reward = "tweezers",
                       .tutorial = "newho3"}) {}

// The prize is a single object; a pair's second half has the first one's name with "1" appended.
steps::Names ToyCarScene::ObjectsOf(const std::string& key) const {
  if (key == kPrize) return {Sprite(key)};
  return {Sprite(key), Sprite(key) + "1"};
}

void ToyCarScene::Build() {
  for (const std::string& key : Keys()) {
    // This comes before the found check, so that an opened box is still posed open once its pair
    // is found.
    if (scene[BoxAnimation(key)].Exists()) BuildBox(key);
    if (IsFound(key)) continue;
    for (const std::string& object : ObjectsOf(key)) BuildHalf({key, object});
  }
}

void ToyCarScene::BuildHalf(const Half& half) {
  // The highlight starts at alpha 0, unseen until Select or Refuse animates it, and takes no
  // input, so presses reach the half beneath.
  ld.CopyObj(half.object, Overlay(half.object), ObjectKind::kSprite, half.object)
      .SetInput(false)
      .SetAlpha(0)
      .SetPos({})
      .SetAngle(0)
      .Set(Prop::kBlendMode, kBlendAdditive);
  const Callback press = [this, half] { Press(half); };
  scene[half.object].SetInput(true).On(Event::kPress, press);
  scene[ExtraArea(half.object)].On(Event::kPress, press);
}

void ToyCarScene::BuildBox(const std::string& key) {
  const bool open = IsBoxOpen(key);
  scene[BoxAnimation(key)].PoseClip("clk_box_" + key, open ? steps::kLastFrame : 0);
  if (open) scene[BoxPlace(key)].SetInput(false);
  OnPress(BoxPlace(key), [this, key] { OpenBox(key); });
}

void ToyCarScene::OpenBox(const std::string& key) {
  ld.SoundSfx("aud_clk_" + key + "_ho_toycar1");
  scene[BoxPlace(key)].Delete();
  ld.ShCur(CURSOR_DEFAULT);
  scene[BoxAnimation(key)].PlayClip("clk_box_" + key);
  // Only the flag's presence counts, not the 0.0, and it has to be set before Update reads it.
  cmn.FindEntry(StepName())->extra.Set(BoxFlag(key), 0.0);
  Update();
}

bool ToyCarScene::IsBoxOpen(const std::string& key) const {
  return !cmn.FindEntry(StepName())->extra[BoxFlag(key)].IsNothing();
}

void ToyCarScene::Shown() {
  interface.TaskPanelHideTextPanel(Word());
  Update();
}

void ToyCarScene::Hidden() { interface.TaskPanelShowTextPanel(Word()); }

void ToyCarScene::Press(const Half& half) {
  // The selection is emptied first, so only Select leaves one behind. A half of "aaa" followed by
  // one of "bbb" blinks both and leaves nothing selected.
  const std::optional<Half> first = std::exchange(selected_, std::nullopt);
  if (!first) {
    half.key == kPrize ? Complete(half.key) : Select(half);
  } else if (first->key != half.key) {
    Refuse(*first);
    Refuse(half);
  } else {
    Deselect(*first);
    // A second press on the same half only puts it down again.
    if (first->object != half.object) Complete(half.key);
  }
  Update();
}

void ToyCarScene::Select(const Half& half) {
  selected_ = half;
  ld.SoundSfx(kLiftSound);
  // White is set anew because Refuse leaves the overlay red.
  scene[Overlay(half.object)].SetColor({1, 1, 1}).AnimateLoop(
      Prop::kAlpha,
      {{0, Ease::kLinear, 0}, {kPulsePeriod / 2, Ease::kLinear, 1}, {kPulsePeriod, Ease::kLinear, 0}});
}

void ToyCarScene::Deselect(const Half& half) const {
  scene[Overlay(half.object)].AnimateTo(Prop::kAlpha, 0, kDeselectTime);
}

void ToyCarScene::Refuse(const Half& half) {
  ld.SoundSfx(kDropSound);
  scene[Overlay(half.object)].SetColor({1, 0, 0});
  common_impl.Lock(true);
  ld.Anim.Blink(Overlay(half.object),
                {.blinkTime = kRefusalBlink, .startAlp = 0, .func_end = [this] { common_impl.Lock(false); }});
}

void ToyCarScene::Complete(const std::string& key) {
  Find(key);
  const std::string zone = "zz_" + Word();
  for (const std::string& name : ObjectsOf(key)) {
    const Obj half = scene[name];
    scene[ExtraArea(name)].Delete();
    // Place and angle are read in the zone's frame before attaching, so that the half stays where
    // it was seen.
    half.SetPos(half.PosIn(zone)).SetAngle(half.AngleIn(zone)).AttachTo(zone).SetZ(kFoundDepth);
  }
}

// With 2 pairs left the text gets "2" and neither the last box nor the prize takes input. At 0 the
// box does, and once it is open, the prize.
void ToyCarScene::Update() const {
  const int left = PairsLeft();
  scene["txt_toycar1_taskpanel_text"]
      .SetText(left > 0 ? "tsk_toycar1_task1" : "tsk_toycar1_task2")
      .SetParam(0, std::to_string(left));
  scene[BoxPlace(kLastBox)].SetInput(left == 0 && !IsBoxOpen(kLastBox));
  scene[Sprite(kPrize)].SetInput(left == 0 && IsBoxOpen(kLastBox) && !IsFound(kPrize));
}

int ToyCarScene::PairsLeft() const {
  return static_cast<int>(std::ranges::count_if(kPairs, [this](const char* key) { return !IsFound(key); }));
}

void ToyCarScene::ShowHint() {
  Command_Effect_ShowHoHint command;
  for (const std::string& object : HintTargets()) command.hint.push_back(HintTargetFor(scene, object));
  engine.bus.Send(command);
}

// Closed first boxes come before all else, even a selected half; then that half's partner, then
// the first pair not found, then the prize.
steps::Names ToyCarScene::HintTargets() const {
  for (const char* key : kFirstBoxes) {
    if (!IsBoxOpen(key)) return {BoxPlace(key)};
  }
  if (selected_) {
    steps::Names partner = ObjectsOf(selected_->key);
    std::erase(partner, selected_->object);
    return partner;
  }
  for (const char* key : kPairs) {
    if (!IsFound(key)) return ObjectsOf(key);
  }
  return {Sprite(kPrize)};
}

}  // namespace sb
