/*
 * Runs the secret game's panel and keeps its clock. Init has to come first: it makes the watch and
 * the refresh timer, wires the close button and leaves the panel hidden. StartTimer and HoldTimer
 * set the watch and then call SetTimer, which shows the time, writes it into the secret game's
 * record and books its own next run. SetCurQuest compares the wanted quest with quest_shown_ to
 * choose how the card moves, and SetLookFor fills the tray beside it. The bar methods share
 * bar_step_ and turn it into a crop width.
 */
#include "game/extras/int_panelsgm.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/extras/int_panelscr.h"
#include "game/extras/run_time.h"
#include "game/extras/stopwatch.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBody[] = "int_panelsgm_root";
constexpr char kRefresh[] = "tmr_panelsgm_timer_check";
constexpr char kTimeText[] = "txt_panelsgm_timer";
constexpr char kHolder[] = "spr_panelsgm_ico_panel_anm";
constexpr char kQuestPicture[] = "spr_panelsgm_ico_panel_quest";
constexpr char kGrayPicture[] = "spr_panelsgm_ico_panel_quest_gray";
constexpr char kCounter[] = "txt_panelsgm_ico_panel";
constexpr char kBar[] = "spr_panelsgm_progress_bar";
constexpr char kClose[] = "spr_panelsgm_panel_close";
constexpr char kPictures[] = "assets/interface/resources/int_panelsgm/ico_task_";
constexpr char kLookFor[] = "spr_panelsgm_lookfor";
constexpr char kLookForFrame[] = "panelsgm_lookfor";  // The frame is "grd_" and this.
constexpr char kLookForRow[] = "obj_panelsgm_lookfor";
constexpr char kNoneHere[] = "txt_panelsgm_lookfor_none";
// The tray of what to look for starts at the quest card's right edge, level with it: a slot for each
// picture, which fits inside a square of the slot's side less its margin.
constexpr float kLookForLeft = 120;
constexpr float kLookForHeight = 64;
constexpr float kLookForSlot = 52;
constexpr float kLookForEnds = 12;
constexpr float kLookForPicture = 44;
constexpr float kLookForLargest = 1.2f;  // Small pictures grow no more than this.
constexpr float kNoneHereMargin = 10;    // Beside the note's words, within the tray's ends.
constexpr Vec2 kLookForCorner{22, 22};
constexpr float kQuestSlide = 0.4f;
constexpr float kGrayFade = 0.4f;
constexpr float kBarLength = 415;
constexpr float kBarStepTime = 0.5f;
constexpr float kRefreshTime = 1;
// The watch counts down from this, so that what has gone is the time played.
struct Anchor {
  const char* object;
  float position;
  float direction;
};
constexpr Anchor kAnchors[] = {
    {"spr_panelsgm_ico_panel", -408, -1}, {"spr_panelsgm_timer_back", -430, -1}, {kClose, 458, 1}};

}  // namespace

void IntPanelsgm::Init(float layer) {
  Hang(layer);
  FreezeOnLevelPause();
  // The callback serves later changes of the display; the direct call after it places the edge
  // objects for the display as it is now.
  OnDisplayChange([this] { WideScreenUpdate(); });
  WideScreenUpdate();
  watch_.Create(Name());
  scene.Create(kRefresh, ObjectKind::kTimer, Name());
  scene[kClose]
      .SetInput(true)
      .On(Event::kPress, [this] { MouseDownClose(); })
      .On(Event::kEnter, [this] { ButtonMouseEnter("close"); })
      .On(Event::kLeave, [this] { ButtonMouseLeave("close"); });
  // The quest card waits one card's width left of its resting place at 0, where SetCurQuestShow
  // also begins its slide.
  scene[kHolder].SetX(-scene[kHolder].DrawSize().x);
  SetPrgBar(1);
  Enabled(false);
}

// Moves the edge objects outward by the display's margin: with a margin of 100, the close button
// goes from 458 to 558 and the quest card from -408 to -508.
void IntPanelsgm::WideScreenUpdate() {
  const float offset = WideMargin();
  for (const Anchor& anchor : kAnchors)
    scene[anchor.object].SetX(anchor.position + anchor.direction * offset);
}

void IntPanelsgm::Enabled(bool flag) { scene[kBody].SetVisible(flag).SetInput(flag); }

void IntPanelsgm::MouseDownClose() {
  // Called for its effect and not its answer: it stops the watch, so that the time spent on saving
  // and leaving is not counted.
  GetTime();
  ld.SoundSfx("reserved/aud_click_menu");
  common.SaveInterfaceTimers();
  common.SaveProfiles();
  engine.SaveSettings();
  common_impl.ReturnToExtras();
}

void IntPanelsgm::ShowAnim(const std::string& /*event_id*/) {
  scene[kBody]
      .SetX(HIDE_POSITION)
      .Animate(Prop::kPosX, {{0, Ease::kOut, HIDE_POSITION}, {SHOW_TIME, Ease::kOut, SHOW_POSITION}});
}

void IntPanelsgm::HideAnim(const std::string& /*event_id*/) {
  scene[kBody].Animate(Prop::kPosX, {{0, Ease::kIn, SHOW_POSITION}, {SHOW_TIME, Ease::kIn, HIDE_POSITION}});
}

void IntPanelsgm::ButtonMouseEnter(const std::string& button) {
  ld.SoundSfx("reserved/aud_guidance");
  engine.SetCursor(CURSOR_HAND);
  // The fade lasts only as long as the alpha still to cover, so its speed stays the same when the
  // pointer returns early: from alpha 0.5 it takes 0.15 s, not 0.3. A button without a focus
  // picture gets just the sound and the cursor.
  if (const Obj focus = scene["spr_panelsgm_panel_" + button + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 1, MOUSE_OVER_ANIM_TIME * (1 - focus.Alpha()));
}

void IntPanelsgm::ButtonMouseLeave(const std::string& button) {
  engine.SetCursor(CURSOR_DEFAULT);
  if (const Obj focus = scene["spr_panelsgm_panel_" + button + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 0, MOUSE_OVER_ANIM_TIME * focus.Alpha());
}

// With no quest shown, a new one slides in; the same quest again only refreshes its picture and
// count; a different one, or none, slides the old card out first. quest_shown_ changes at once,
// before the slide has ended.
void IntPanelsgm::SetCurQuest(const std::optional<std::string>& quest, const std::string& counter) {
  if (!quest_shown_) {
    if (quest) SetCurQuestShow(*quest, counter);
  } else if (quest == quest_shown_) {
    SetCurQuestValues(*quest, counter);
  } else {
    SetCurQuestHide(quest, counter);
  }
  quest_shown_ = quest;
}

void IntPanelsgm::SetCurQuestValues(const std::string& quest, const std::string& counter) {
  scene[kQuestPicture].SetRes(kPictures + quest);
  scene[kGrayPicture].SetRes(kPictures + quest + "_gray");
  scene[kCounter].SetLiteralText(counter);
}

void IntPanelsgm::SetCurQuestShow(const std::string& quest, const std::string& counter) {
  const Obj holder = scene[kHolder];
  holder.SetX(-holder.DrawSize().x);
  SetCurQuestValues(quest, counter);
  holder.Animate(Prop::kPosX, {{0, Ease::kLinear, holder.X()}, {kQuestSlide, Ease::kOut, 0}});
}

// The tray is hidden only when no quest follows. With a next quest it stays up until SetLookFor
// fills it again.
void IntPanelsgm::SetCurQuestHide(const std::optional<std::string>& next, const std::string& counter) {
  if (!next) scene[kLookFor].SetVisible(false);
  const Obj holder = scene[kHolder];
  // Starts from where the card is now, so a slide still under way does not jump. The next quest is
  // captured by value, because the callback runs after this call has returned, and its picture is
  // set only once the old card is out.
  holder.Animate(Prop::kPosX,
                 {{0, Ease::kLinear, holder.X()}, {kQuestSlide, Ease::kOut, -holder.DrawSize().x}},
                 [this, next, counter] {
                   if (next) SetCurQuestShow(*next, counter);
                 });
}

void IntPanelsgm::SetCurQuestGray(bool gray) {
  scene[kGrayPicture].AnimateTo(Prop::kAlpha, gray ? 1 : 0, kGrayFade);
}

void IntPanelsgm::SetLookFor(const std::vector<std::string>& pictures) {
  // Pictures past the fifth are left out.
  const int shown = std::min(static_cast<int>(pictures.size()), kLookForSlots);
  // With nothing of the quest here, the tray says so, rather than leave the count alone on the card.
  const Obj none_here = scene[kNoneHere].SetVisible(shown == 0);
  // Three pictures need 3 * 52 = 156 inside and 180 with both ends, which centres the frame at 120
  // + 90 = 210. With no pictures the note's own width decides.
  const float inside =
      shown > 0 ? kLookForSlot * static_cast<float>(shown) : none_here.DrawSize().x + 2 * kNoneHereMargin;
  const float width = 2 * kLookForEnds + inside;
  none_here.SetX(kLookForLeft + width / 2);
  scene[kLookFor].SetVisible(true);
  scene["grd_" + std::string(kLookForFrame)].SetX(kLookForLeft + width / 2);
  interface.FrameGridSet(kLookForFrame, {.grid = {width, kLookForHeight}, .corner = kLookForCorner});
  for (int slot = 0; slot < kLookForSlots; ++slot) {
    const std::string name = fmt::format("{}_{}", kLookFor, slot + 1);
    Obj copy = scene[name];
    // Copies are made when a slot is first filled or passed over, then kept and reused by later
    // calls, which hide those not needed.
    if (!copy.Exists()) copy = scene.Create(name, ObjectKind::kSprite, kLookForRow).SetInput(false);
    copy.SetVisible(slot < shown);
    if (slot >= shown) continue;
    // The scale goes back to 1 before measuring, so that a scale left by an earlier call cannot
    // affect the new one.
    copy.SetRes(scene[pictures[slot]].Res()).SetScale(1);
    const Vec2 drawn = copy.DrawSize();
    // The floor of 1 keeps the division below from dividing by zero. A picture 100 wide is scaled
    // to 0.44, while one of 20 would need 2.2 and is held at 1.2.
    const float largest = std::max({drawn.x, drawn.y, 1.f});
    copy.SetScale(std::min(kLookForPicture / largest, kLookForLargest))
        .SetPos({kLookForLeft + kLookForEnds + kLookForSlot * (static_cast<float>(slot) + 0.5f), 0});
  }
}

void IntPanelsgm::StartTimer(float seconds) {
  watch_.Start(seconds);
  SetTimer();
}

// Reading the time also stops the watch. To go on counting, the caller has to pass the answer to
// StartTimer.
float IntPanelsgm::GetTime() { return watch_.Stop(); }

void IntPanelsgm::HoldTimer(float seconds) {
  watch_.Hold(seconds);
  SetTimer();
}

void IntPanelsgm::SetTimer() {
  float time = watch_.Elapsed();
  // The cap is applied before the time is stored or shown, so the record gets at most 3599 and the
  // text ends at "59:59".
  if (time >= kTimeCap) {
    watch_.Hold(kTimeCap);
    time = kTimeCap;
  }
  profile_state.Of(ProgressType::kSgm).common.time = time;
  scene[kTimeText].SetLiteralText(FormatRunTime(time));
  // Booked again even when the watch is held; the next run then stores and shows the same time.
  scene[kRefresh].StartTimer(kRefreshTime, [this] { SetTimer(); });
}

// Step 1 leaves a sliver one unit wide, and each further step adds 415 / 6, about 69.2: step 2
// gives about 70.2 and step 6 about 346.8.
float IntPanelsgm::BarWidth(int step) { return kBarLength / kBarSteps * static_cast<float>(step - 1) + 1; }

void IntPanelsgm::SetPrgBar(int step) {
  bar_step_ = step;
  const Obj bar = scene[kBar];
  // A bar that has no crop yet starts from its full rectangle; only the width is changed.
  Rect crop = bar.CropRect().value_or(Rect{0, 0, kBarLength + 1, bar.DrawSize().y});
  crop.w = BarWidth(step);
  bar.SetCropRect(crop);
}

void IntPanelsgm::AnimPrgBar(Callback on_end) {
  ld.SoundSfx("aud_progress");
  // The lock is taken only when there is a callback, and this method does not release it: that is
  // left to on_end.
  if (on_end) common_impl.Lock(true);
  const int from = bar_step_++;
  // The step has already been raised here, so the card leaves while the bar grows from step 5 to
  // step 6.
  if (bar_step_ == kBarSteps) SetCurQuestHide(std::nullopt, "");
  scene[kBar].Animate(Prop::kCropRectW,
                      {{0, Ease::kLinear, BarWidth(from)}, {kBarStepTime, Ease::kLinear, BarWidth(from + 1)}},
                      std::move(on_end));
}

void RegisterExtrasWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntPanelsgm>(registry);
  RegisterWidget<IntPanelscr>(registry);
}

}  // namespace sb
