/*
 * Runs the swim across the lake as a mini-game whose board is the swimmer's zone and whose move is
 * the number of an arrow. A pressed arrow goes through PlayMove, and ShowMove then slides the
 * swimmer and offers the arrows that lead on from the new zone. In the chapter, an unfinished swim
 * locks the button map and hides the way back, and a win leaves a flag that opens the lake
 * close-up when the park next opens.
 */
#include "levels/levelext/mg_attackext/attack_ext.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/hud/int_button_map.h"
#include "game/toolkit/handlers.h"
#include "levels/levelext/step_endings.h"

namespace sb {
namespace {

using Rules = RouteRules;

constexpr char kOwner[] = "rm_catstownparkext";
constexpr char kSwimmer[] = "obj_attackext_character";
constexpr char kArrows[] = "obj_attackext_controller_root";
constexpr char kWayBack[] = "grm_attackext_catstownparkext";
constexpr char kIdleSound[] = "aud_see_swim1ext_mg_attackext";
constexpr char kSwimSound[] = "aud_see_swim2ext_mg_attackext";
constexpr char kStakeSound[] = "aud_use_woodext_mg_attackext";
// The near-lake close-up of the park, where the dice and the evidence wash up after the swim.
constexpr char kLakeZone[] = "nearlakeext";
constexpr const char* kWashedUp[] = {"spr_catstownparkext_zz_nearlakeext_evidenceext3",
                                     "spr_catstownparkext_zz_nearlakeext_diceext"};

constexpr float kSwimSpeed = 60;  // Pixels a second.
constexpr float kQuarterTurn = 1.57f;
constexpr float kSoundFade = 0.25f;
constexpr int kStakeZones[] = {2, 3, 4, 8};  // Zones at a wooden stake.

std::string Arrow(int arrow) { return "spr_attackext_arrow_" + std::to_string(arrow); }
std::string Highlight(int arrow) { return "spr_attackext_" + std::to_string(arrow) + "_menter"; }
std::string Zone(int zone) { return "obj_attackext_zone_" + std::to_string(zone); }

}  // namespace

void AttackExt::Init() {
  // The dice and the evidence wash up by the lake; a replay has no park to show them in.
  References washed_up;
  for (const char* picture : kWashedUp) washed_up.push_back({Ref::kObject, picture});
  const steps::Effect wash_up(
      [this](const steps::Stage&) {
        // Asked whenever the effect runs, not once in Init, so the answer fits the progress that
        // is active then.
        if (!InChapter()) return;
        for (const char* picture : kWashedUp) scene[picture].SetAlpha(1);
      },
      InPlace(kOwner, washed_up));
  Define({.owner = "catstownparkext",
          .ambience = "aud_catstownparkext_env",
          .logic = {wash_up},
          .endings = kBonusPlaceEndings});
  ld.ZRMeventAdd(PlaceEvent::kOpenAfter, kOwner, [this] {
    // The exchange clears the flag as it reads it, so one win opens the close-up once and later
    // visits to the park open normally.
    if (std::exchange(open_lake_, false)) common_impl.GotoZz(kLakeZone);
  });
}

bool AttackExt::InChapter() const { return cmn.ActiveProgressType() == ProgressType::kExt; }

void AttackExt::PreOpen() {
  MiniGame::PreOpen();
  // A replay or a swim already won returns here, which leaves the map and the way back as they
  // are.
  if (!InChapter() || IsWon()) return;
  if (auto* map = modules.Find<IntButtonMapImpl>()) map->Lock();
  scene[kWayBack].SetActive(false).SetVisible(false).SetInput(false);
}

void AttackExt::PreClose() { Idle(false); }

// Undoes the lock that PreOpen may have set. The map is looked up again and may be absent, hence
// the test.
void AttackExt::Close() {
  if (auto* map = modules.Find<IntButtonMapImpl>()) map->UnLock();
  MiniGame::Close();
}

void AttackExt::Build() {
  for (int arrow = 1; arrow <= Rules::kArrows; ++arrow) {
    BindPiece(*this, Arrow(arrow), [this, arrow] { PlayMove(arrow); });
    scene[Arrow(arrow)]
        .On(Event::kEnter,
            [this, arrow] {
              ld.ShCur(CURSOR_HAND);
              ld.Anim.Light(Highlight(arrow), true);
            })
        .On(Event::kLeave, [this, arrow] {
          ld.ShCur(CURSOR_DEFAULT);
          ld.Anim.Light(Highlight(arrow), false);
        });
  }
  Show(board_);
}

// Places the swimmer without a slide. Passing false for landing keeps the stake sound silent, and
// the idle loop starts only while there is still swimming to do.
void AttackExt::Show(const Board& zone) {
  scene[kSwimmer].SetPos(scene[Zone(zone)].Pos());
  ShowArrows(zone, false);
  Idle(!Rules::IsSolved(zone) && !IsWon());
}

// Reset and skip put the swimmer on the first or the last zone at once, facing as before.
void AttackExt::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  // Stopped first because Show only ever starts the loop: after a skip to the last zone it has to
  // stay off.
  Idle(false);
  Show(to);
  Invoke(std::move(done));
}

// Arrows are hidden for the whole slide, so none can be pressed until the swimmer lands. The end
// of the slide stops the swim loop, shows the new zone's arrows and only then calls done, so
// whatever done starts finds the landing complete.
void AttackExt::ShowMove(const Board& /*from*/, const Move& arrow, const Board& to, Callback done) {
  HideArrows();
  // Each arrow is a quarter turn on from the one before: arrow 1 gives 0, arrow 2 gives −1.57 and
  // arrow 3 gives −3.14.
  const float heading = -kQuarterTurn * static_cast<float>(arrow - 1);
  scene[kSwimmer].SetAngle(heading);
  scene[kArrows].SetAngle(-heading);  // The arrows keep pointing the way they say.
  const Vec2 from = scene[kSwimmer].Pos();
  const Vec2 target = scene[Zone(to)].Pos();
  // The speed is constant, so the time follows the distance: zones 150 pixels apart take 2.5
  // seconds.
  const float seconds = ld.Math.Len(from, target) / kSwimSpeed;
  ld.SoundSfx(kSwimSound, {.fade = kSoundFade, .loop = true});
  scene[kSwimmer].Animate(kPos, Tween(from, target, seconds, Ease::kLinear),
                          [this, to, done = std::move(done)]() mutable {
                            ld.SoundSfxStop(kSwimSound, kSoundFade);
                            ShowArrows(to, true);
                            Invoke(std::move(done));
                          });
}

void AttackExt::ShowArrows(int zone, bool landing) {
  if (landing && std::ranges::find(kStakeZones, zone) != std::end(kStakeZones)) ld.SoundSfx(kStakeSound);
  for (int arrow = 1; arrow <= Rules::kArrows; ++arrow) {
    // An arrow is offered only where the route has a next zone from here. After a win none is,
    // even if the zone has ways out.
    const bool open = Rules::Next(zone, arrow).has_value() && !IsWon();
    scene[Arrow(arrow)].SetVisible(open).SetActive(open).SetInput(open);
  }
}

void AttackExt::HideArrows() {
  for (int arrow = 1; arrow <= Rules::kArrows; ++arrow) {
    scene[Arrow(arrow)].SetVisible(false).SetActive(false).SetInput(false);
  }
}

void AttackExt::Idle(bool on) {
  if (on) {
    ld.SoundSfx(kIdleSound, {.fade = kSoundFade, .loop = true});
  } else {
    ld.SoundSfxStop(kIdleSound, kSoundFade);
  }
}

void AttackExt::Celebrate(Callback done) {
  Idle(false);
  HideArrows();
  // Set before the base class carries on, for the handler in Init to read. A replay stores false,
  // so it never sends the player to the lake.
  open_lake_ = InChapter();
  MiniGame::Celebrate(std::move(done));
}

}  // namespace sb
