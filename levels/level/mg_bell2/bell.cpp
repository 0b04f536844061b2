#include "levels/level/mg_bell2/bell.h"

#include <optional>
#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/effects.h"
#include "game/script/section.h"
#include "game/toolkit/handlers.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

using Board = CastingRules::Board;
using Move = CastingRules::Move;

constexpr char kRoot[] = "mg_bell2";
constexpr char kStove[] = "anm_bell2_clk_switch";
constexpr char kSwitch[] = "obj_bell2_clk_fire";
constexpr char kFireGlow[] = "anm_bell2_fire_add";
constexpr char kLadle[] = "spr_bell2_ladle";
constexpr char kStoveLadle[] = "anm_bell2_use_ladle";
constexpr char kLadleCarrier[] = "obj_bell2_drag_ladle";
constexpr char kOldBell[] = "spr_bell2_bell_old";
constexpr char kSilver[] = "spr_bell2_silver";
constexpr char kKey[] = "spr_bell2_key";
constexpr char kBox[] = "anm_bell2_box";
constexpr char kBraces[2][32] = {"spr_bell2_box_brace1", "spr_bell2_box_brace2"};
constexpr char kBraceZones[2][32] = {"obj_bell2_box_brace1_get", "obj_bell2_box_brace2_get"};
constexpr char kMouldZone[] = "obj_bell2_clk_form";
constexpr char kMould[] = "anm_bell2_form";
constexpr char kMouldGlow[] = "anm_bell2_form_add";
constexpr char kTongs[] = "obj_bell2_tongs";
constexpr char kForceps[] = "anm_bell2_forceps";
constexpr char kNewBell[] = "spr_bell2_ringingbell";
constexpr char kPourTimer[] = "tmr_bell2_anim";
constexpr char kFireLoop[] = "aud_kiosk2_fire_env";
using steps::kLastFrame;

// Where each ladle is put back after a drop: the loose one on its hook, the full one on the stove.
constexpr Vec2 kLadleHome{127, 54};
constexpr Vec2 kStoveLadleHome{-171, 0};
// Carried, a ladle stands this far up and to the left of the pointer, wherever the hand took it: the end of
// the loose one's handle is its origin, and the full one's lies this far into its drawing.
constexpr Vec2 kLadleHold{0, 0};
constexpr Vec2 kStoveLadleHold{646, 187};
// Carried, the old bell and the ingot are taken only where their middle is, so that each goes into the ladle
// where the player lets its middle go, not wherever its rim touches the bowl.
constexpr Rect kMetalGrip = Rect::Around({0, 0}, {2, 2});

// Carried, a brace glides after the pointer this long at every step, and back into its zone as long.
constexpr float kBraceGlide = 0.05f;

constexpr float kCarriedDepth = 60;
constexpr float kLyingDepth = 2;
constexpr float kMetalDepth = 0;
constexpr float kStoveLadleDepth = 0.5f;
constexpr float kBraceInBoxDepth = 0;
constexpr float kShadowTime = 0.3f;
constexpr float kLadleShadowTime = 0.15f;
constexpr float kFireFadeTime = 4;
constexpr float kRefillTime = 0.25f;
constexpr float kFadeToBlack = 0.3f;
constexpr float kFadeBack = 0.9f;

}  // namespace

void Bell::Init() {
  using namespace steps;
  const Section bench = Define({.owner = "kiosk2", .ambience = "aud_kiosk2_env", .enables = {kNewBell}});
  bench.Take({.item = "ringingbell", .energy = Energy::kNone});
}

void Bell::PreOpen() {
  MiniGame::PreOpen();
  if (board_.clk_fire) ld.SoundEnv(kFireLoop);
}

void Bell::Build() {
  BindPiece(*this, kSwitch, [this] { PlayMove(Move::kLightStove); });
  BindPiece(*this, kMouldZone, [this] { PlayMove(Move::kCloseMould); });
  for (int brace = 0; brace < 2; ++brace) brace_zone_homes_[brace] = scene[kBraceZones[brace]].Pos();
  BindDrags();
  Show(board_);
}

void Bell::BindDrags() {
  const auto drag = [this](const std::string& item, Callback drop, Callback lifted = {}) {
    BindCursor(ld, scene[item], CURSOR_HAND);
    Carried(item).Bind(std::move(drop), std::move(lifted));
  };
  BindLadleCarrier();
  drag(kKey, [this] { DropKey(); });
  const auto grip_metal = [this](const char* metal) {
    return [this, metal] { scene[metal].SetInputRect(kMetalGrip); };
  };
  drag(
      kOldBell,
      [this] {
        DropMetal(kOldBell, Move::kMeltBell, board_.HoldsSilver(), "bbt_bell2_usebell_silver",
                  "bbt_bell2_useoldbell");
      },
      grip_metal(kOldBell));
  drag(
      kSilver,
      [this] {
        DropMetal(kSilver, Move::kMeltSilver, board_.HoldsBell(), "bbt_bell2_usesilver_bell",
                  "bbt_bell2_usesilver");
      },
      grip_metal(kSilver));
  for (int brace = 0; brace < 2; ++brace) {
    drag(kBraceZones[brace], [this, brace] { DropBrace(brace); });
    scene[kBraceZones[brace]].On(Event::kDrag, [this, brace] { CarryBrace(brace); });
  }
  drag(kTongs, [this] { DropTongs(); });
}

// A press on either ladle puts the carrier on the pointer and lifts it: the carrier is what the hand holds,
// and the ladle that the board lets go follows it. It has the loose ladle's shape, so that letting it go over
// the stove is letting go what the player sees there.
void Bell::BindLadleCarrier() {
  scene[kLadleCarrier]
      .SetInputRect(scene[kLadle].InputRect())
      .On(Event::kStartDrag, [this] { LiftLadle(); })
      .On(Event::kDrag, [this] { CarryLadle(); })
      .On(Event::kDrop, [this] { DropLadle(); });
  for (const char* ladle : {kLadle, kStoveLadle}) {
    BindCursor(ld, scene[ladle], CURSOR_HAND);
    scene[ladle].On(Event::kPress, [this] {
      scene[kLadleCarrier].SetPos(engine.GetInput().Pointer());
      engine.GetInput().StartDrag(kLadleCarrier);
    });
  }
}

void Bell::LiftLadle() {
  Carried(kLadle).Lift();
  scene[kStoveLadle].SetZ(kCarriedDepth);
  CarryLadle();
}

// From the press on, and at every step of the drag, the ladle stands on the pointer by its hold, not by
// where the hand took it: the loose one until it is on the stove, the one on the stove while it is full.
void Bell::CarryLadle() const {
  const Vec2 pointer = engine.GetInput().Pointer();
  if (!board_.use_ladle) scene[kLadle].SetPos(pointer - kLadleHold);
  if (board_.HoldsMetal()) scene[kStoveLadle].SetPos(pointer - kStoveLadleHold);
}

void Bell::DropLadle() {
  if (board_.use_ladle) return PourOut();
  SetDownLooseLadle();
}

void Bell::AfterWin() { RunAction("get_ringingbell"); }

void Bell::ShowMove(const Board& from, const Move& move, const Board& to, Callback done) {
  switch (move) {
    case Move::kLightStove:
      scene[kFireGlow].SetAlpha(0);
      return PlayStep(kStove, "clk_switch", "aud_clk_switch_mg_bell2", to, std::move(done), [this, to] {
        ld.SoundEnv(kFireLoop);
        if (to.use_ladle) GlowFire();
      });
    case Move::kSetLadle:
      scene[kLadle].SetVisible(false);
      scene[ShadowOf(kLadle)].SetVisible(false);
      scene[kStoveLadle].SetVisible(true).SetZ(kStoveLadleDepth);
      return PlayStep(kStoveLadle, "use_ladle", "aud_use_ladle_mg_bell2", to, std::move(done), [this, to] {
        if (to.clk_fire) GlowFire();
      });
    case Move::kOpenBox:
      scene[kKey].SetVisible(false);
      scene[ShadowOf(kKey)].SetVisible(false);
      return PlayStep(kBox, "open_box", "aud_open_box_mg_bell2", to, std::move(done));
    case Move::kCloseMould:
      return PlayStep(kMould, "clk_form_1", "aud_clk_form_1_mg_bell2", to, std::move(done));
    case Move::kFastenMould:
      for (const char* brace : kBraces) scene[brace].SetVisible(false);
      return PlayStep(kMould, "use_brace", "aud_use_brace_mg_bell2", to, std::move(done));
    case Move::kMeltBell:
    case Move::kMeltSilver: {
      const bool bell = move == Move::kMeltBell;
      const std::string item = bell ? kOldBell : kSilver;
      scene[kFireGlow].SetAlpha(0);
      scene[item].SetVisible(false);
      scene[ShadowOf(item)].SetVisible(false);
      if (!bell) scene[kStoveLadle].PoseClip("use_silver", 0);
      return PlayStep(kStoveLadle, bell ? "use_bell" : "use_silver",
                      bell ? "aud_use_bell_mg_bell2" : "aud_use_silver_mg_bell2", to, std::move(done));
    }
    case Move::kPour:
      return ShowPour(from, to, std::move(done));
    case Move::kQuench:
      return ShowQuench(std::move(done));
  }
}

void Bell::ShowRefusal(const Board& board, const Move& move, Callback done) {
  if (move == Move::kPour && board.HoldsMetal()) common_impl.ShowBbt("bbt_bell2_closeform");
  Invoke(std::move(done));
}

void Bell::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  FadeAndShow(to, std::move(done));
}

void Bell::PlayStep(const std::string& animation, const std::string& clip, const std::string& sound,
                    const Board& to, Callback done, Callback extra) {
  ld.AnimPlay(
      animation, clip,
      [this, to, done = std::move(done), extra = std::move(extra)]() mutable {
        if (extra) extra();
        Show(to);
        done();
      },
      sound);
}

// Every piece is lifted above the bench and lies down where it belongs: the metal on the bench itself, the
// full ladle on the stove. A brace's zone draws nothing and keeps its depth: the brace itself leaves it for
// the bench while carried. The loose things on the bench cast shadows; the ladle on the stove, the braces
// and the tongs do not.
CarriedPiece Bell::Carried(const std::string& item) const {
  std::optional<float> carried = kCarriedDepth;
  std::optional<float> resting = kLyingDepth;
  if (item == kOldBell || item == kSilver) resting = kMetalDepth;
  if (item == kStoveLadle) resting = kStoveLadleDepth;
  if (item == kBraceZones[0] || item == kBraceZones[1]) {
    carried.reset();
    resting.reset();
  }
  const bool casts_shadow = item == kLadle || item == kOldBell || item == kSilver || item == kKey;
  return CarriedPiece(*this, item,
                      {.shadow = casts_shadow ? ShadowOf(item) : "",
                       .shadow_fade = item == kLadle ? kLadleShadowTime : kShadowTime,
                       .carried_depth = carried,
                       .resting_depth = resting});
}

void Bell::Miss(const std::string& item, const std::string& remark) {
  Carried(item).Miss();
  if (!remark.empty()) common_impl.ShowBbt(remark);
}

void Bell::SetDownLooseLadle() {
  scene[kFireGlow].SetAlpha(0);
  Carried(kLadle).PutDown();
  const bool on_stove = scene[kLadleCarrier].Overlaps(kStove);
  scene[kLadle].SetPos(kLadleHome);
  if (!on_stove || !CastingRules::Allows(board_, Move::kSetLadle)) return Miss(kLadle);
  PlayMove(Move::kSetLadle);
}

void Bell::DropKey() {
  Carried(kKey).PutDown();
  if (!scene[kKey].Overlaps(kBox) || !CastingRules::Allows(board_, Move::kOpenBox))
    return Miss(kKey, "bbt_bell2_usekey");
  PlayMove(Move::kOpenBox);
}

void Bell::DropMetal(const std::string& item, Move move, bool blocked, const std::string& blocked_remark,
                     const std::string& remark) {
  const CarriedPiece metal = Carried(item);
  metal.PutDown();
  const bool on_ladle = scene[item].Overlaps(kStoveLadle);
  scene[item].SetInputRect(std::nullopt);  // Lying again, it is taken by all of its shape.
  if (on_ladle && blocked) {
    metal.Land();
    return common_impl.ShowBbt(blocked_remark);
  }
  if (!on_ladle || !CastingRules::Allows(board_, move)) return Miss(item, remark);
  PlayMove(move);
}

// The hand holds the brace's zone, and the brace follows it out of the box: at every step of the drag it is
// a piece of the bench itself, above the rest, gliding to where the pointer is.
void Bell::CarryBrace(int brace) {
  const Obj sprite = scene[kBraces[brace]];
  if (sprite.Parent() != kRoot) MoveUnder(sprite, kRoot).SetZ(kCarriedDepth);
  const Vec2 pointer = scene[kRoot].FromField(engine.GetInput().Pointer());
  ld.Anim.Set(sprite.Name(), {{Prop::kPosX, pointer.x}, {Prop::kPosY, pointer.y}}, kBraceGlide);
}

// The drop counts each brace where it lies: one still gliding after a quick hand is taken where the glide
// has it, which may be short of the pointer.
void Bell::DropBrace(int brace) {
  const bool on_mould = scene[kBraces[0]].Overlaps(kMould) || scene[kBraces[1]].Overlaps(kMould);
  ReturnBrace(brace);
  if (!on_mould || !scene[kMould].Input() || !CastingRules::Allows(board_, Move::kFastenMould))
    return Miss(kBraceZones[brace]);
  PlayMove(Move::kFastenMould);
}

// Back into the box: the zone stands where it was taken from, and the brace glides into it from where it was
// let go.
void Bell::ReturnBrace(int brace) {
  scene[kBraceZones[brace]].SetPos(brace_zone_homes_[brace]);
  const Obj sprite = MoveUnder(scene[kBraces[brace]], kBraceZones[brace]).SetZ(kBraceInBoxDepth);
  ld.Anim.Set(sprite.Name(), {{Prop::kPosX, 0}, {Prop::kPosY, 0}}, kBraceGlide);
}

void Bell::DropTongs() {
  Carried(kTongs).PutDown();
  if (!scene[kTongs].Overlaps(kMould) || !CastingRules::Allows(board_, Move::kQuench)) return Miss(kTongs);
  PlayMove(Move::kQuench);
}

// The full ladle is poured wherever it is let go.
void Bell::PourOut() {
  Carried(kStoveLadle).PutDown();
  scene[kStoveLadle].SetPos(kStoveLadleHome);
  if (board_.HoldsMetal()) PlayMove(Move::kPour);
}

void Bell::ShowPour(const Board& from, const Board& to, Callback done) {
  // The pour plays with a mould of its own, which may fall apart.
  scene[kMould].SetVisible(false);
  const bool bell = from.HoldsBell();
  const bool fastened = from.use_brace;
  const char* side = bell ? "bell_left" : "silver_right";
  const std::string clip = std::string("use_ladle_") + side + (fastened ? "_true" : "_false");
  const std::string sound =
      bell ? (fastened ? "aud_use_ladle_bell_left_true_mg_bell2" : "aud_use_ladle_bell_right_drace_mg_bell2")
           : (fastened ? "aud_use_ladle_silver_right_true_mg_bell2" : "aud_use_ladle_silver_left_mg_bell2");
  ld.AnimPlay(
      kStoveLadle, clip,
      [this, from, to, bell, fastened, done = std::move(done)]() mutable {
        // The metal ran out of the loose mould: the casting starts over.
        if (!fastened) return FadeAndShow(to, std::move(done));
        const bool other_poured = bell ? from.use_silverform : from.use_bellform;
        if (other_poured) {
          ld.Anim.Set(kMouldGlow, {{Prop::kAlpha, 1}}, bell ? 0.3f : 0.5f);
        } else {
          ShowRefill();
        }
        const float wait = bell ? 0.3f : (other_poured ? 0.5f : 0);
        ld.StartTimer(kPourTimer, wait, [this, to, done = std::move(done)]() mutable {
          Show(to);
          done();
        });
      },
      sound);
}

void Bell::ShowRefill() {
  scene[kMould].SetVisible(true);
  scene[kStoveLadle].PoseClip("use_ladle", kLastFrame).SetAlpha(0);
  ld.Anim.Set(kStoveLadle, {{Prop::kAlpha, 1}}, kRefillTime);
  ld.Anim.Set(kFireGlow, {{Prop::kAlpha, 1}}, kRefillTime);
}

// The tongs plunge the mould, it opens, and the forceps lift the new bell out: then the win.
void Bell::ShowQuench(Callback done) {
  scene[kTongs].SetVisible(false);
  scene[kMouldGlow].SetAlpha(0);
  ld.AnimPlay(
      kMould, "use_tongs",
      [this, done = std::move(done)]() mutable {
        ld.AnimPlay(kMould, "clk_form_2", [this, done = std::move(done)]() mutable {
          scene[kForceps].SetVisible(true);
          ld.AnimPlay(
              kForceps, "use_forceps",
              [this, done = std::move(done)]() mutable {
                done();
                scene[kForceps].SetVisible(false);
                scene[kNewBell].SetVisible(true);
              },
              "aud_use_forceps_mg_bell2");
        });
      },
      "aud_use_tongs_mg_bell2");
}

void Bell::GlowFire() {
  fire_animate_ = true;
  ld.Anim.Set(kFireGlow, {{Prop::kAlpha, 1}}, kFireFadeTime);
}

void Bell::FadeAndShow(const Board& to, Callback done) {
  scene[kRoot].Animate(kColor, {{0, Ease::kLinear, Color::kWhite},
                                {kFadeToBlack, Ease::kLinear, Color::kBlack},
                                {kFadeBack, Ease::kLinear, Color::kWhite}});
  // The bench takes no input until it is back in the light.
  ld.StartTimer(kFadeToBlack, [this, to] { Show(to); });
  ld.StartTimer(kFadeBack, std::move(done));
}

void Bell::Show(const Board& b) {
  ld.CancelTimer(kPourTimer);
  const auto show = [this](const std::string& object, bool on) { scene[object].SetVisible(on).SetInput(on); };
  scene[kSwitch].SetInput(!b.clk_fire);
  if (b.clk_fire) {
    scene[kStove].PoseClip("static_fire", 0).LoopClip("static_fire");
  } else {
    scene[kStove].PoseClip("clk_switch", 0);
  }

  show(kLadle, !b.use_ladle);
  scene[ShadowOf(kLadle)].SetVisible(!b.use_ladle).SetAlpha(1);
  scene[kLadle].SetZ(kLyingDepth);
  const Obj ladle = scene[kStoveLadle];
  ladle.SetVisible(b.use_ladle && !b.IsPoured()).SetAlpha(1).SetZ(kStoveLadleDepth);
  if (b.HoldsMetal()) {
    ladle.LoopClip("static_ladle_full").SetInput(true);
  } else {
    ladle.PoseClip("use_ladle", kLastFrame).SetInput(false);
  }

  const Obj fire = scene[kFireGlow];
  fire.SetVisible(b.clk_fire && b.use_ladle);
  if (b.HoldsMetal() || b.IsPoured()) {
    fire.SetAlpha(0);
  } else if (b.use_bellform || b.use_silverform) {
    fire.SetAlpha(1);
  } else if (!fire_animate_) {
    fire.SetAlpha(1);
  }
  scene[kMouldGlow].SetAlpha(b.IsPoured() ? 1 : 0);

  for (const auto& [item, used] :
       {std::pair{kOldBell, b.use_oldbell}, {kSilver, b.use_silver}, {kKey, b.use_key}}) {
    show(item, !used);
    scene[ShadowOf(item)].SetVisible(!used).SetAlpha(1);
  }
  for (const char* metal : {kOldBell, kSilver}) scene[metal].SetZ(kMetalDepth).SetInputRect(std::nullopt);
  scene[kKey].SetZ(kLyingDepth);
  scene[kBox].PoseClip("open_box", b.use_key ? kLastFrame : 0);
  for (int brace = 0; brace < 2; ++brace) {
    // They lie inside the box, so they show once it is open.
    scene[kBraces[brace]].SetVisible(b.use_key && !b.use_brace);
    scene[kBraceZones[brace]].SetInput(b.use_key && !b.use_brace);
  }

  scene[kMouldZone].SetInput(!b.clk1_form);
  const Obj mould = scene[kMould].SetVisible(true);
  if (!b.clk1_form) {
    mould.PoseClip("clk_form_1", 0).SetInput(false);
  } else {
    mould.PoseClip("use_brace", b.use_brace ? kLastFrame : 0).SetInput(!b.use_brace && !b.use_tongs);
  }
  show(kTongs, !b.use_tongs);
  scene[kTongs].SetZ(kLyingDepth);
}

}  // namespace sb
