/*
 * Drives the final stage from two pieces of saved state, the flag for the key being in the lock
 * and the table of joined arrow pairs. UpdateKey rebuilds the scene from both, so it serves
 * re-entry as well as live play. A good drop saves the flag and refreshes, which gives the arrows
 * their input; each arrow press then moves the key, may mark a pair in the table, and ends in a
 * timer that tests for the win.
 */
#include "game/script/carried_piece.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock_ext.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/ho_sophisticatedlockext/lock_parts.h"

// The lock's last part: once everything else is found the key comes, is dragged into the keyhole, and then
// joins the arrows of one gem to each other.
namespace sb {
namespace {

using namespace sophisticated_lock;

constexpr char kKeyShadow[] = "spr_sophisticatedlockext_opn_arrow_key_sh";
constexpr char kMechanism[] = "anm_sophisticatedlockext_opn_arrow";
constexpr char kCloseFlag[] = "tmr_sophisticatedlockext_close_ho";
constexpr Vec2 kLockCentre{682, 327};
constexpr float kKeyMove = 0.3;
constexpr float kArrowFade = 0.2;
constexpr float kArrowSettle = 0.6;
constexpr float kKeyShadowOut = 0.15;
constexpr float kKeyShadowBack = 0.25;
constexpr float kCloseFlagSeconds = 60;
constexpr float kWinPause = 2;
constexpr float kLiftedDepth = 80;

// The key rises above the scene with its shadow fading, and a miss lays it back at once with the shadow
// returning more slowly.
CarriedPiece CarriedKey(const Context& context) {
  return CarriedPiece(context, kKey,
                      {.shadow = kKeyShadow,
                       .shadow_fade = kKeyShadowOut,
                       .shadow_return = kKeyShadowBack,
                       .shadow_ease = Ease::kLinear,
                       .carried_depth = kLiftedDepth,
                       .resting_depth = 0});
}

}  // namespace

// May run repeatedly: it derives everything from the find count and saved fields, and the Exists
// checks cover pieces that an earlier run has deleted.
void SophisticatedLockExt::UpdateKey(bool entry) {
  if (FindCount() >= kFindsBeforeKey) {
    const bool key_in = OwnField(kDropKeyField).Flag();
    if (!key_in && scene[kKey].Exists()) scene[kKey].SetActive(true).SetVisible(true).SetInput(true);
    scene[kMechanism].SetActive(true).SetVisible(true);
    // The opening clip plays only when the mechanism first opens during play. On entry, with the
    // key already in, or after an earlier opening, the last frame is set directly.
    if (entry || key_in || mechanism_open_) {
      scene[kMechanism].PoseClip("opn_arrow", kLastFrame);
      mechanism_open_ = true;
    } else {
      OpenMechanism();
    }
    scene[kPanelPiece].SetVisible(true);
    for (int line = 1; line <= static_cast<int>(kTaskKeys.size()); ++line)
      scene["obj_int_taskpanel_task_" + std::to_string(line)].SetVisible(false);
    if (key_in && scene[RemarkZone("key")].Exists()) scene[RemarkZone("key")].Delete();
  }
  if (OwnField(kDropKeyField).Flag()) {
    for (const std::string name : {kKey, kKeyShadow, kKeyhole}) {
      if (scene[name].Exists()) scene[name].Delete();
    }
    scene[kKeyInLock].SetVisible(true);
    for (int arrow = 1; arrow <= kArrows; ++arrow) scene[Arrow(arrow)].SetInput(true);
  }
  // Joined pairs get full alpha at once, without the fade that LightArrow gives a press.
  WinTable lit{};
  FromSaved(OwnField(kWinTableField), lit);
  for (std::size_t pair = 0; pair < lit.size(); ++pair) {
    if (!lit[pair]) continue;
    for (const int arrow : kArrowPairs[pair])
      scene["spr_sophisticatedlockext_opn_arrow_" + std::to_string(arrow)].SetAlpha(1);
  }
}

void SophisticatedLockExt::OpenMechanism() {
  // Set before the clip starts, so that a further UpdateKey poses the mechanism instead of
  // starting the clip again. Input stays locked until the clip ends.
  mechanism_open_ = true;
  ld.Lock(true);
  ld.SoundSfx("aud_see_open_wrenchext_ho_sophisticatedlockext");
  ld.AnimPlay(
      kMechanism, "opn_arrow", [this] { ld.Lock(false); }, "aud_openaaa");
}

bool SophisticatedLockExt::WinCheckMMM() const {
  WinTable lit{};
  FromSaved(OwnField(kWinTableField), lit);
  return std::ranges::all_of(lit, [](bool pair) { return pair; });
}

void SophisticatedLockExt::Event_StartDragKey() { CarriedKey(*this).Lift(); }

// In the keyhole the key leaves the scene for the one in the lock.
void SophisticatedLockExt::Event_DropKey() {
  if (!scene[kKey].Overlaps(kKeyhole)) {
    scene[kKey].SetPos(key_home_);
    return CarriedKey(*this).Miss();
  }
  CarriedKey(*this).Release();
  // The flag must be saved before UpdateAll, because the refresh reads it to swap the loose key
  // for the one in the lock and to enable the arrows.
  SetOwnField(kDropKeyField, true);
  UpdateAll();
  ld.ShowBbt("sophisticatedlockext_key_after");
}

void SophisticatedLockExt::Event_MDownKey(int arrow) {
  ld.Lock(true);
  // From here click_key holds the new arrow and old the previous one; old is empty when the key
  // stands on no arrow.
  const std::optional<int> old = std::exchange(click_key, arrow);
  constexpr char kLines[] = "aud_see_linesext_ho_sophisticatedlockext";
  if (!old) {
    ld.SoundSfx(kLines);
    MoveKey(ArrowPos(arrow));
    LightArrow(arrow, true);
  } else if (*old != arrow) {
    ld.SoundSfx(kLines);
    MoveKey(kLockCentre);
    // The first leg to the centre takes 0.3, and this one waits 2 * 0.3 = 0.6, so the two
    // animations never pull the key in different directions.
    MoveKey(ArrowPos(arrow), 2 * kKeyMove);
    LightArrow(arrow, true);
    // Order within a pair is free: 1 then 3, or 3 then 1, both set entry 0. Going from 1 to 4
    // joins nothing; 1 fades unless its pair is already joined, and 4 stays lit as the start of
    // the next try.
    if (const std::optional<int> pair = PairOf(arrow); pair && PairOf(*old) == pair) {
      ld.SoundSfx("aud_see_lightext_ho_sophisticatedlockext");
      WinTable lit{};
      FromSaved(OwnField(kWinTableField), lit);
      lit[static_cast<std::size_t>(*pair)] = true;
      SetOwnField(kWinTableField, ToSaved(lit));
    } else if (!PairLit(*old)) {
      LightArrow(*old, false);
    }
  } else {
    // A second press on the same arrow sends the key back to the centre and clears the choice, but
    // a joined arrow keeps its light.
    if (!PairLit(arrow)) LightArrow(arrow, false);
    ld.SoundSfx(kLines);
    MoveKey(kLockCentre);
    click_key.reset();
  }
  // On a win the lock taken at the start of the press is not released here, so no further arrow
  // press comes between.
  ld.StartTimer(kArrowSettle, [this] {
    if (WinCheckMMM()) return Win();
    ld.Lock(false);
  });
}

void SophisticatedLockExt::MoveKey(Vec2 to, float delay) const {
  const Obj key = scene[kKeyInLock];
  // Captured by value, since a delayed move runs after this method has returned.
  const auto move = [key, to] {
    key.AnimateTo(Prop::kPosX, to.x, kKeyMove).AnimateTo(Prop::kPosY, to.y, kKeyMove);
  };
  if (delay <= 0) return move();
  ld.StartTimer(delay, move);
}

void SophisticatedLockExt::LightArrow(int arrow, bool lit) const {
  scene["spr_sophisticatedlockext_opn_arrow_" + std::to_string(arrow)].AnimateTo(Prop::kAlpha, lit ? 1 : 0,
                                                                                 kArrowFade);
}

// Gives the zero-based index shared by kArrowPairs and the saved table: arrow 5 gives 1, arrow 2
// gives 2. A number in no pair gives nullopt, which PairLit treats as unlit.
std::optional<int> SophisticatedLockExt::PairOf(int arrow) const {
  for (std::size_t pair = 0; pair < kArrowPairs.size(); ++pair) {
    if (std::ranges::find(kArrowPairs[pair], arrow) != kArrowPairs[pair].end()) return static_cast<int>(pair);
  }
  return std::nullopt;
}

bool SophisticatedLockExt::PairLit(int arrow) const {
  WinTable lit{};
  FromSaved(OwnField(kWinTableField), lit);
  const std::optional<int> pair = PairOf(arrow);
  return pair && lit[static_cast<std::size_t>(*pair)];
}

// The last find counts the key in the lock; that ends the scene by its own ending, which marks and raises
// the win once.
void SophisticatedLockExt::Win() {
  ld.StartTimer(kCloseFlag, kCloseFlagSeconds);
  ld.StartTimer(
      kWinPause, [this] { cmn.HoTaskFind(kKeyInLock, kKeyTask, /*no_animation=*/true); }, /*lock=*/true);
}

}  // namespace sb
