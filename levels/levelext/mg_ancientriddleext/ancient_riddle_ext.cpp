#include "levels/levelext/mg_ancientriddleext/ancient_riddle_ext.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"
#include "levels/levelext/step_endings.h"

namespace sb {
namespace {

using Rules = BalanceRules;

constexpr char kRing[] = "obj_ancientriddleext_scales_root";
constexpr char kFigureList[] = "obj_ancientriddleext_scales_list";
constexpr char kMaze[] = "spr_ancientriddleext_maze";
constexpr char kBall[] = "spr_ancientriddleext_ball";
constexpr char kOpening[] = "anm_ancientriddleext_maze";
constexpr char kLever[] = "anm_ancientriddleext_lever";
constexpr char kPointer[] = "spr_ancientriddleext_pointerext";
constexpr char kPlate[] = "spr_ancientriddleext_ancientplateext1";
constexpr char kPressSound[] = "aud_clk_catext_mg_ancientriddleext";
constexpr char kSwapSound[] = "aud_see_switchext_mg_ancientriddleext";
constexpr char kOpenSound[] = "aud_see_opendoor_ext_mg_ancientriddleext";
// The owner's mantelpiece, as the office draws it and as the mantelpiece's close-up draws the riddle.
constexpr const char* kOwnerPictures[] = {"spr_mayorsofficeext_zz_mantelpieceext_",
                                          "spr_mantelpieceext_riddle_"};

constexpr float kSwapTime = 0.4f;
constexpr float kTurnTime = 0.5f;
constexpr float kDropTime = 0.25f;
constexpr float kFadeTime = 0.25f;
constexpr float kLayerDrop = 46;  // One ring of the maze: its wall and half the ball.
constexpr int kTurnSounds = 2;

std::string Figure(int figure) { return "obj_ancientriddleext_figure" + std::to_string(figure); }
std::string Light(int figure) { return "spr_ancientriddleext_figure" + std::to_string(figure) + "_l"; }

}  // namespace

void AncientRiddleExt::Init() {
  using namespace steps;
  const Effects won_look = {steps::Show(kOpening), Rest(kOpening, "opn_maze"),
                            steps::Show(kLever),   Disable(kMaze),
                            Disable(kBall),        SetInput(kRing, false)};
  const Section board = Define({.owner = "mayorsofficeext",
                                .ambience = "aud_mayorsofficeext_env",
                                .end = won_look,
                                .enables = {kPointer, kPlate},
                                .endings = kBonusPlaceEndings});
  // Sets a part of the riddle in both of the owner's pictures of it.
  const auto owner_pictures = [this](Effects effects, const std::string& part, bool shown) {
    for (const char* prefix : kOwnerPictures) {
      const std::string picture = prefix + part;
      effects.push_back(OnPlace(Owner(), shown ? steps::Show(picture) : steps::Hide(picture)));
    }
    return effects;
  };
  // The second item taken pulls the lever, and the completion of the last row goes back to the office.
  const Group both = {
      .steps = {"get_pointerext", "get_ancientplateext1"},
      .show = {Play(kLever, "clk_lever", "aud_see_lever_mayorsofficeext")},
      .end = owner_pictures(
          owner_pictures({Rest(kLever, "clk_lever"), CloseOwnersGate(OwnersGate())}, "lever", false),
          "lever_use", true)};
  board.Take({.item = "pointerext",
              .energy = Energy::kNone,
              .group = both,
              .end = owner_pictures({}, "pointerext", false)});
  board.Take({.item = "ancientplateext1",
              .set = "ancientplateext",
              .energy = Energy::kNone,
              .group = both,
              .end = owner_pictures({}, "ancientplateext1", false)});
  AddAction("ResetSelect", [this] { ResetSelect(); });
}

void AncientRiddleExt::Build() {
  pans_.clear();
  for (int figure = 1; figure <= Rules::kFigures; ++figure) {
    pans_.push_back(scene[Figure(figure)].Pos());  // Each figure is drawn on its own pan.
    BindPiece(*this, Figure(figure), [this, figure] { Press(figure); });
  }
  ball_top_ = scene[kBall].Y();
  Show(board_);
}

void AncientRiddleExt::ResetSelect() {
  selected_.clear();
  ShowLights();
}

void AncientRiddleExt::Press(int figure) {
  if (!BeginMove()) return;
  ld.SoundSfx(kPressSound);
  if (std::ranges::find(selected_, figure) == selected_.end()) selected_.push_back(figure);
  ShowLights();
  if (selected_.size() < 2) return EndMove();
  const Move move = {selected_[0], selected_[1]};
  selected_.clear();
  PlayMoveLocked(move);
}

// The figures go home while the maze opens at once; the win releases the lock. The solved board is saved
// before the win begins, whose fades may cut the reset's short.
void AncientRiddleExt::ShowSkip() {
  ReplaceAndShow(board_, View(), Rules::kSolved, [] {});
  SaveBoard();
  Win();
}

void AncientRiddleExt::Show(const Board& board) {
  PlaceFigures(board);
  scene[kRing].SetAngle(Rules::RingAngle(board.slots));
  scene[kMaze].SetAngle(Rules::MazeAngle(board.slots));
  scene[kBall].SetY(BallY(board));
  ShowLights();
}

void AncientRiddleExt::ShowMove(const Board& from, const Move& move, const Board& to, Callback done) {
  ld.SoundSfx(kSwapSound);
  const Vec2 first = pans_[Rules::PanOf(to.slots, move.first)];
  const Vec2 second = pans_[Rules::PanOf(to.slots, move.second)];
  scene[Figure(move.second)].Animate(
      kPos, Tween(scene[Figure(move.second)].Pos(), second, kSwapTime, Ease::kLinear));
  scene[Figure(move.first)].Animate(kPos,
                                    Tween(scene[Figure(move.first)].Pos(), first, kSwapTime, Ease::kLinear),
                                    [this, from, to, done = std::move(done)]() mutable {
                                      ShowLights();
                                      TurnTo(to, [this, from, to, done = std::move(done)]() mutable {
                                        if (from.layer == to.layer) return Invoke(std::move(done));
                                        ld.Anim.Set(kBall, {{Prop::kPosY, BallY(to)}}, kDropTime,
                                                    {.ease = Ease::kLinear, .on_end = std::move(done)});
                                      });
                                    });
}

// A reset fades the figures home and the ball to its ring, and turns the ring and the maze to what the
// arrangement gives. It ends with the last of the three: a press that came before the figures are placed
// would have its slide stopped by the placing, and the end of its move with it.
void AncientRiddleExt::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  constexpr int kParts = 3;
  const Callback part_done = [left = std::make_shared<int>(kParts), done = std::move(done)] {
    if (--*left == 0) Invoke(done);
  };
  const auto fade_in = [this, part_done](const char* object) {
    ld.Anim.Set(object, {{Prop::kAlpha, 1}}, kFadeTime, {.ease = Ease::kLinear, .on_end = part_done});
  };
  ld.Anim.Set(kFigureList, {{Prop::kAlpha, 0}}, kFadeTime,
              {.ease = Ease::kLinear, .on_end = [this, to, fade_in] {
                 PlaceFigures(to);
                 fade_in(kFigureList);
               }});
  ld.Anim.Set(kBall, {{Prop::kAlpha, 0}}, kFadeTime, {.ease = Ease::kLinear, .on_end = [this, to, fade_in] {
                                                        scene[kBall].SetY(BallY(to));
                                                        fade_in(kBall);
                                                      }});
  ShowLights();
  TurnTo(to, part_done);
}

void AncientRiddleExt::TurnTo(const Board& board, Callback done) {
  const float ring = Rules::RingAngle(board.slots);
  if (scene[kRing].Angle() == ring && scene[kMaze].Angle() == Rules::MazeAngle(board.slots)) {
    return Invoke(std::move(done));
  }
  ld.SoundSfx("aud_see_rotate" + std::to_string(engine.random.Int(1, kTurnSounds)) +
              "ext_mg_ancientriddleext");
  ld.Anim.Set(kRing, {{Prop::kAng, ring}}, kTurnTime, {.ease = Ease::kLinear});
  ld.Anim.Set(kMaze, {{Prop::kAng, Rules::MazeAngle(board.slots)}}, kTurnTime,
              {.ease = Ease::kLinear, .on_end = std::move(done)});
}

void AncientRiddleExt::PlaceFigures(const Board& board) {
  for (int pan = 0; pan < Rules::kFigures; ++pan) {
    scene[Figure(board.slots[pan])].StopAnimation(kPos).SetPos(pans_[pan]);
  }
}

void AncientRiddleExt::ShowLights() {
  for (int figure = 1; figure <= Rules::kFigures; ++figure) {
    const bool on = std::ranges::find(selected_, figure) != selected_.end();
    if ((scene[Light(figure)].Alpha() > 0) != on) ld.Anim.Light(Light(figure), on);
  }
}

// The ball stays in the innermost ring when it leaves it: the maze opens under it.
float AncientRiddleExt::BallY(const Board& board) const {
  return ball_top_ + kLayerDrop * static_cast<float>(std::min(board.layer, Rules::kLayers) - 1);
}

void AncientRiddleExt::Celebrate(Callback done) {
  for (const char* item : {kPointer, kPlate}) scene[item].SetVisible(true).SetActive(true).SetInput(true);
  scene[kLever].SetVisible(true).SetActive(true);
  ld.Anim.Set(kMaze, {{Prop::kAlpha, 0}}, kFadeTime, {.ease = Ease::kLinear});
  ld.Anim.Set(kBall, {{Prop::kAlpha, 0}}, kFadeTime,
              {.ease = Ease::kLinear, .on_end = [this, done = std::move(done)]() mutable {
                 scene[kOpening].SetVisible(true).SetActive(true);
                 ld.AnimPlay(
                     kOpening, "opn_maze",
                     [this, done = std::move(done)]() mutable { MiniGame::Celebrate(std::move(done)); },
                     kOpenSound);
               }});
}

}  // namespace sb
