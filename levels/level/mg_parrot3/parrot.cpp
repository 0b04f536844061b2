#include "levels/level/mg_parrot3/parrot.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

using Rules = CupRules;

constexpr char kCups[] = "anm_parrot3_cups";
constexpr char kShades[] = "anm_parrot3_shades";
constexpr char kBall[] = "spr_parrot3_ball";
constexpr char kWinClip[] = "anm_parrot3_win";
constexpr char kScrews[] = "spr_parrot3_screws";
constexpr char kLollipop[] = "spr_parrot3_lollipop5";
constexpr char kRiseSound[] = "aud_see_up_mg_parrot3";
constexpr char kSwapSound[] = "aud_see_rotate_mg_parrot3";
constexpr char kBeatenRemark[] = "parrot3_beaten";
constexpr float kLightTime = 0.5f;
constexpr int kStartPlace = 2;

std::string Cup(int place) { return "obj_parrot3_cup_" + std::to_string(place); }
std::string Light(int stage, const char* colour) {
  return "spr_parrot3_lights_num" + std::to_string(stage) + "_add_" + colour;
}
std::string SwapClip(const Rules::Swap& swap) {
  return "mix_" + std::to_string(swap.a) + "_" + std::to_string(swap.b);
}

}  // namespace

void Parrot::Init() {
  using namespace steps;
  const Section counter =
      Define({.owner = "reception3",
              .ambience = "aud_reception3_env",
              .end = {SetInput(kCups, false)},
              .logic = {Loop(kWinClip, "static_items"), Enable(kScrews), steps::Show(ShadowOf(kScrews)),
                        Enable(kLollipop), steps::Show(ShadowOf(kLollipop))}});
  counter.Take({.item = "screws", .energy = Energy::kNone});
  counter.Take({.item = "lollipop5", .set = "lollipop", .energy = Energy::kNone});
  // With both prizes taken the reception has nothing left to offer here: its gate goes, on the next entry.
  Section::OfRoom(*this, *this, "reception3")
      .React({.step = "get_lollipop5",
              .also_on = {"get_screws"},
              .end = {When({"get_screws", "get_lollipop5"}, {CloseOwnersGate(OwnersGate())})}});
}

void Parrot::Build() {
  ball_ = kStartPlace;
  for (int place = 1; place <= Rules::kPlaces; ++place) {
    BindPiece(*this, Cup(place), [this, place] { Lift(place); });
  }
  Show(board_);
  if (IsPlayable() && !IsSolved() && BeginMove()) Shuffle([this] { EndMove(); });
}

void Parrot::Show(const Board& board) {
  ShowLights(board, false);
  PlaceBall();
  scene[kBall].SetAlpha(0);
  if (IsWon()) scene[kCups].SetInput(false);
}

void Parrot::Lift(int cup) { PlayMove({cup, ball_}); }

// A reset goes back to the first stage against the ball where it lies; a skip passes them all. Input
// waits for the lights, as it does for any other redraw.
void Parrot::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  ShowLights(to, true);
  ld.StartTimer(kLightTime, std::move(done));
}

// The cup is lifted; a right answer lights the stage, and the next draw is shuffled before the move ends.
// A stage once lit is saved at once, so that quitting during the shuffle after it does not lose it.
void Parrot::ShowMove(const Board& /*from*/, const Move& move, const Board& to, Callback done) {
  const bool right = move.cup == move.ball;
  scene[kBall].SetAlpha(right ? 1 : 0);
  PlayCups(
      "show_ball_" + std::to_string(move.cup),
      [this, right, to, done = std::move(done)]() mutable {
        ld.SoundSfx(right ? "aud_see_correct_mg_parrot3" : "aud_see_wrong_mg_parrot3");
        ShowLights(to, true);
        if (Rules::IsSolved(to)) return Invoke(std::move(done));
        if (right) SaveBoard();
        Shuffle(std::move(done));
      },
      kRiseSound);
}

void Parrot::Shuffle(Callback done) {
  scene[kBall].SetAlpha(1);
  const int shown = ball_;
  std::vector<Rules::Swap> swaps;
  const int stage = Rules::Stage(board_).value_or(1);
  for (int swap = 0; swap < Rules::SwapsIn(stage); ++swap) {
    swaps.push_back(Rules::kSwaps[engine.random.Int(0, static_cast<int>(Rules::kSwaps.size()) - 1)]);
    ball_ = Rules::Follow(ball_, swaps.back());
  }
  ld.LogTrace("cups", ToSaved(board_), stage, ball_, static_cast<int>(swaps.size()));
  PlayCups(
      "show_ball_" + std::to_string(shown),
      [this, swaps = std::move(swaps), done = std::move(done)]() mutable {
        // Under a moving cup the ball cannot be seen; it waits where the shuffle leaves it.
        scene[kBall].SetAlpha(0);
        PlaceBall();
        PlaySwaps(std::move(swaps), std::move(done));
      },
      kRiseSound);
}

void Parrot::PlaySwaps(std::vector<Rules::Swap> swaps, Callback done) {
  if (swaps.empty()) return Invoke(std::move(done));
  const Rules::Swap swap = swaps.front();
  swaps.erase(swaps.begin());
  PlayCups(
      SwapClip(swap),
      [this, swaps = std::move(swaps), done = std::move(done)]() mutable {
        PlaySwaps(std::move(swaps), std::move(done));
      },
      kSwapSound);
}

// The shades keep to the cloth under their cups: the same clip, played beneath the ball.
void Parrot::PlayCups(const std::string& clip, Callback done, const std::string& sound) {
  ld.AnimPlay(kShades, clip);
  ld.AnimPlay(kCups, clip, std::move(done), sound);
}

// The ball lies under the cup at its place, whether or not it shows.
void Parrot::PlaceBall() { scene[kBall].SetPos({scene[Cup(ball_)].Pos().x, scene[kBall].Pos().y}); }

void Parrot::ShowLights(const Board& board, bool fade) {
  const std::optional<int> current = Rules::Stage(board);
  const std::optional<float> seconds = fade ? std::optional<float>(kLightTime) : std::nullopt;
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    ld.Anim.Set(Light(stage, "green"), {{Prop::kAlpha, board[stage - 1] == 1 ? 1.f : 0.f}}, seconds);
    ld.Anim.Set(Light(stage, "blue"), {{Prop::kAlpha, current == stage ? 1.f : 0.f}}, seconds);
  }
}

// A skip passes the rounds without playing them, so it leaves the boast of beating the bird unsaid.
void Parrot::ShowSkip() {
  skipped_ = true;
  MiniGame::ShowSkip();
}

void Parrot::AfterWin() {
  if (!skipped_) ld.ShowBbt(kBeatenRemark);
}

void Parrot::Celebrate(Callback done) {
  ld.AnimPlay(kWinClip, "win_items", std::move(done), "aud_win_mg_parrot3");
}

}  // namespace sb
