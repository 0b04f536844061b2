/*
 * Plays the bedside table's lock on the overlay, where a press either drops a key or tries the
 * lock. A key press goes to PlayMove, with ShowMove sliding the picture and EndMove saving the
 * board. A try slides all keys in, lights a verdict over each, then opens the drawer or slides
 * them out again. The input lock is held from the start of a try until the keys are back out, and
 * a solved try or a skip goes into OpenDrawer with it still held.
 */
#include "levels/level/rm_samsbedroom3/key_lock.h"

#include <array>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_bedsidetable3_key_root";
constexpr char kLock[] = "spr_bedsidetable3_lock";
constexpr char kSamsKey[] = "anm_bedsidetable3_key";
constexpr char kOverlay[] = "obj_bedsidetable3_win_bedsidetable3_zoom";
constexpr char kInsertSound[] = "aud_see_insert_mmg_bedsidetable3";
constexpr char kOutSound[] = "aud_see_outkey_mmg_bedsidetable3";
constexpr char kRedSound[] = "aud_see_redlight_mmg_bedsidetable3";
constexpr char kGreenSound[] = "aud_see_greenlight_mmg_bedsidetable3";
// Each key's picture stands here at the top height, and one step lower for each further height.
constexpr std::array<float, KeyLockRules::kKeys> kTopOf = {-30, -30, -16};
constexpr float kHeightStep = 20;
constexpr float kKeySeconds = 0.2f;
constexpr float kTravel = 160;
constexpr float kTravelSeconds = 0.3f;
constexpr float kLightApart = 0.25f;
constexpr float kVerdictAfterLastLight = 0.5f;
constexpr float kPauseBeforeOut = 0.2f;
constexpr float kLightsOutApart = 0.1f;
constexpr float kLightsOutSeconds = 0.2f;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr int kClickSounds = 3;

std::string KeyPicture(int key) { return "spr_bedsidetable3_key_" + std::to_string(key); }
std::string Control(int key) { return "obj_bedsidetable3_key_" + std::to_string(key) + "_control"; }
std::string HoverLight(int key) { return KeyPicture(key) + "_light"; }
std::string CheckLight(int key, bool right) {
  return "spr_bedsidetable3_back_" + std::to_string(key) + "_add_" + (right ? "true" : "false");
}
// Keys and heights count from 1, and y grows downwards. Key 1 at height 3 stands at -30 + 2 * 20 =
// 10, and key 3 at height 2 at -16 + 20 = 4.
float HeightOf(int key, int height) {
  return kTopOf.at(key - 1) + static_cast<float>(height - 1) * kHeightStep;
}

}  // namespace

KeyLock::KeyLock(const steps::Section& zone) : ZoneMiniGame(zone, {"use_samkey"}, Setting::kOverlay) {}

void KeyLock::Build() {
  LoadBoard();
  // The resting x has to be read before the first Show, which puts the root back to it; MoveKeys
  // also measures its travel from here.
  root_x_ = scene[kRoot].Pos().x;
  for (int key = 1; key <= KeyLockRules::kKeys; ++key) {
    OnPress(Control(key), [this, key] { PlayMove(key); });
    scene[Control(key)]
        .On(Event::kEnter, [this, key] { ld.Anim.Light(HoverLight(key), true); })
        .On(Event::kLeave, [this, key] { ld.Anim.Light(HoverLight(key), false); });
  }
  OnPress(kLock, [this] { Try(); });
  Show(board_);
}

void KeyLock::Show(const Board& board) {
  // Running slides are stopped first, or they would carry the root and the keys away from the
  // places set here. Only x is reset, as the keys go in sideways.
  scene[kRoot].StopAnimations().SetPos({root_x_, scene[kRoot].Pos().y});
  for (int key = 1; key <= KeyLockRules::kKeys; ++key) {
    const Obj picture = scene[KeyPicture(key)].StopAnimations();
    picture.SetPos({picture.Pos().x, HeightOf(key, board.at(key - 1))});
    // Both colours go out, since the board shown may differ from the one the lights were lit for.
    for (const bool right : {true, false}) scene[CheckLight(key, right)].StopAnimations().SetAlpha(0);
  }
}

// Only a skip lays out the solved board, and it opens the drawer even where the keys stood right already.
void KeyLock::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  // Remembered for EndMove, which cannot otherwise tell a skip from keys that were moved to the
  // right heights by hand.
  skipped_ = KeyLockRules::IsSolved(to);
  Show(to);
  Invoke(std::move(done));
}

void KeyLock::ShowMove(const Board& /*from*/, const Move& key, const Board& to, Callback done) {
  ld.SoundSfx("aud_clk_key" + std::to_string(engine.random.Int(1, kClickSounds)) + "_mmg_bedsidetable3");
  // Only the pressed key slides. From height 3 it goes straight back up to height 1, for key 1
  // from y 10 to -30.
  scene[KeyPicture(key)].AnimateTo(Prop::kPosY, HeightOf(key, to.at(key - 1)), kKeySeconds, Ease::kLinear,
                                   std::move(done));
}

// A move or a reset only saves; the skip saves the keys as it laid them out too, and goes on to open the
// drawer, with the lock still taken.
void KeyLock::EndMove() {
  ZonePuzzle::SaveBoard(board_);
  // The flag is cleared as it is read, so a later move cannot open the drawer by it. Returning
  // here passes over ReleaseLock.
  if (std::exchange(skipped_, false)) return OpenDrawer();
  ReleaseLock();
}

void KeyLock::Try() {
  // IsPlayable is asked first, so a refused try never takes a lock that nobody would release.
  if (!IsPlayable() || !TakeLock()) return;
  MoveKeys(true, [this] {
    ShowLights([this] {
      if (IsSolved()) return OpenDrawer();
      ld.StartTimer(kPauseBeforeOut, [this] {
        // Nothing waits for the lights here; the end of the keys' slide is what releases the lock.
        PutOutLights({});
        MoveKeys(false, [this] { ReleaseLock(); });
      });
    });
  });
}

void KeyLock::MoveKeys(bool in, Callback done) const {
  ld.SoundSfx(in ? kInsertSound : kOutSound);
  scene[kRoot].AnimateTo(Prop::kPosX, in ? root_x_ + kTravel : root_x_, kTravelSeconds, Ease::kLinear,
                         std::move(done));
}

// One light after another, and the verdict a moment after the last.
void KeyLock::ShowLights(Callback done) const {
  for (int key = 1; key <= KeyLockRules::kKeys; ++key) {
    const std::string light = CheckLight(key, KeyLockRules::IsRight(board_, key));
    ld.StartTimer(static_cast<float>(key - 1) * kLightApart, [this, light] { ld.Anim.Light(light, true); });
  }
  // With three keys the lights start at 0, 0.25 and 0.5 seconds, and the verdict follows at 1
  // second.
  ld.StartTimer(static_cast<float>(KeyLockRules::kKeys - 1) * kLightApart + kVerdictAfterLastLight,
                std::move(done));
}

void KeyLock::PutOutLights(Callback done) const {
  for (int key = 1; key <= KeyLockRules::kKeys; ++key) {
    // The lights' names are worked out anew from the board, so it must still be the one ShowLights
    // lit, or other lights would be faded.
    const bool right = KeyLockRules::IsRight(board_, key);
    const std::string light = CheckLight(key, right);
    ld.StartTimer(static_cast<float>(key - 1) * kLightsOutApart, [this, light, right] {
      ld.SoundSfx(right ? kRedSound : kGreenSound);
      scene[light].AnimateTo(Prop::kAlpha, 0, kLightsOutSeconds);
    });
  }
  if (done) ld.StartTimer(static_cast<float>(KeyLockRules::kKeys) * kLightsOutApart, std::move(done));
}

// Both a solved try and a skip end here. Win waits for the fade, so the overlay is gone before the
// drawer's own steps begin.
void KeyLock::OpenDrawer() {
  scene[kSamsKey].SetVisible(false);
  scene[kOverlay].AnimateTo(Prop::kAlpha, 0, kOverlayFadeSeconds, Ease::kLinear, [this] { Win(); });
}

}  // namespace sb
