/*
 * Runs the snowplough game on screen: presses pick drifts, a legal second pick sends the plough
 * along the path, and a car climbs past snowflakes as yards are emptied. PressDrift tests the pair
 * with DriftRules and either selects the drift or plays the move, which comes back through
 * ShowMove and runs leg by leg in Clear. A press or reset goes on only if BeginMove allows it and
 * finishes in EndMove, which holds the end back until the car has caught up. Drift names are
 * reused from yard to yard, so old sprites must be deleted before new ones are made.
 */
#include "levels/level/mg_snowplowmg2/snowplow_mg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"
#include "game/toolkit/handlers.h"
#include "game/toolkit/quick.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_snowplowmg2_root";
constexpr char kRootLight[] = "obj_snowplowmg2_root_light";
constexpr char kLines[] = "obj_snowplowmg2_lines";
constexpr char kBackground[] = "obj_snowplowmg2_reset_selct";
constexpr char kPlough[] = "spr_snowplowmg2_snowplow";
constexpr char kCar[] = "spr_snowplowmg2_car";
constexpr char kLayers[] = "assets/levels/level/mg_snowplowmg2/layers/";
constexpr char kCleaning[] = "aud_see_clean_mg_snowplowing2";
constexpr char kYardCount[] = "txt_snowplowmg2_yard";
constexpr char kStuckRemark[] = "snowplowmg2_stuck";

constexpr Vec2 kFieldOrigin{186, 44};
constexpr float kPitch = 93.5f;
constexpr Vec2 kDriftRect{100, 100};
constexpr Vec2 kParked{-200, -200};
constexpr float kBackOff = 100;      // How far before the first drift the plough sets off.
constexpr float kPloughSpeed = 200;  // Pixels a second.
constexpr float kFadeTime = 0.3f;
constexpr float kShrinkTime = 0.4f;
constexpr float kFirstShrinkWait = 0.4f;
// Longer than kShrinkTime, so the last drift has deleted itself before the next yard is built. A
// later deletion would hit a new drift of the same name.
constexpr float kLastDriftWait = 0.6f;
constexpr float kLineFade = 0.3f;
// Longer than kLineFade, so a line has faded out before it is deleted.
constexpr float kLineDeleteWait = 0.5f;
constexpr float kDashPitch = 30;
constexpr float kDashStart = 25;
constexpr float kDashSlack = 7.5f;
constexpr float kSoundFade = 0.25f;
constexpr int kFlakes = 6;
constexpr float kCarStart = 506;
constexpr std::array<float, kFlakes> kFlakeHeights = {436, 366, 296, 226, 156, 86};
constexpr float kCarTime = 0.5f;
constexpr float kFlakeShrinkTime = 0.5f;
constexpr float kFlakeShrunk = 0.1f;
// The car's climb and the snowflake's shrinking, 0.5 s each, one after the other.
constexpr float kCountTime = 1.0f;

std::string DriftName(int idx) { return "spr_mg_snowplowmg2_snowdrift_" + std::to_string(idx); }
std::string Outline(int idx) { return DriftName(idx) + "_light"; }
// A drift chosen is taken up as a piece in the hand is, and put down when the choice is dropped.
CarriedPiece Chosen(const Context& context, const Drift& drift) {
  return CarriedPiece(context, DriftName(drift.idx), {});
}
std::string Flake(int number) { return "spr_snowplowmg2_snowflake_" + std::to_string(number); }
std::string Overlay(int number) { return Flake(number) + "_add"; }
// Cells count from 1, so the origin lies one pitch before the first cell, whose centre is at
// 279.5, 137.5.
Vec2 Centre(DriftCell cell) { return kFieldOrigin + Vec2(cell.x, cell.y) * kPitch; }

int Sign(float value) { return (value > 0) - (value < 0); }

}  // namespace

void SnowplowMg::Init() { Define({.owner = "snowyalley2", .ambience = "aud_mg_snowplowing2_env"}); }

void SnowplowMg::Build() {
  scene[kBackground].On(Event::kPress, [this] { PressBackground(); });
  BuildLevel(board_, true);
  ShowProgressAtOnce(Progress());
  SayIfStuck(board_);
}

// A yard can be left where no two drifts of a kind meet any more; only a reset gets it going again. It says
// so as it gets stuck, when it is come back to, and whenever a drift is pressed in it.
void SnowplowMg::SayIfStuck(const Board& board) {
  // An emptied yard has no move either, but it is won rather than stuck, hence the count.
  if (DriftRules::DriftCount(board.Current()) > 0 && !DriftRules::HasMove(board)) ld.ShowBbt(kStuckRemark);
}

void SnowplowMg::Reset() {
  if (BeginMove()) ReplaceAndShow(board_, View(), DriftRules::Restarted(board_), [this] { EndMove(); });
}

void SnowplowMg::Show(const Board& board) { BuildLevel(board, false); }

// A reset's or a skip's: the field is emptied and built again at once, without the new snow.
void SnowplowMg::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  ParkPlough();
  RemoveLines();
  DropSelection();
  DeleteDrifts();
  CreateDrifts(to);
  ShowYardCount(to);  // A skip lands on the last yard.
  Invoke(std::move(done));
}

void SnowplowMg::BuildLevel(const Board& board, bool with_sound) {
  if (with_sound) ld.SoundSfx("aud_see_new_snow_mg_snowplowing2");
  DropSelection();
  // After a move the numbers can start over, because the old lines were due for deletion 0.5 s
  // after the press and the plough's run takes longer than that.
  line_count_ = 1;
  DeleteDrifts();
  CreateDrifts(board);
  ShowYardCount(board);
  scene[kRootLight].SetAlpha(0);
  scene[kRoot].SetAlpha(0);
  ld.Anim.Light(kRoot, true);
}

void SnowplowMg::ShowYardCount(const Board& board) {
  scene[kYardCount]
      .SetText("str_snowplowmg2_yard")
      .SetParam(0, std::to_string(board.header.current_lvl))
      .SetParam(1, std::to_string(DriftBoard::kLevels));
}

void SnowplowMg::CreateDrifts(const Board& board) {
  for (const auto& slot : board.Current()) {
    if (slot) CreateDrift(*slot);
  }
}

void SnowplowMg::CreateDrift(const Drift& drift) {
  const std::string form = std::to_string(drift.form);
  const Obj sprite = scene.Create(DriftName(drift.idx), ObjectKind::kSprite, kRoot)
                         .SetRes(kLayers + std::string("snowdrift_") + form)
                         .SetPos(Centre(drift.cords))
                         .SetInputRect(QuickTable::GetInputRect(kDriftRect))
                         .SetInput(true);
  scene.Create(Outline(drift.idx), ObjectKind::kSprite, sprite.Name())
      .SetRes(kLayers + std::string("stroke_") + form)
      .SetInput(false)
      .SetAlpha(0)
      .Set(Prop::kBlendMode, 2);
  // The drift is captured by value, as the slot it came from may be emptied or replaced while the
  // sprite lives.
  sprite.On(Event::kPress, [this, drift] { PressDrift(drift); });
  OnHover(sprite, [this, drift](bool over) { HoverDrift(drift, over); });
}

void SnowplowMg::DeleteDrifts() {
  for (const std::string& drift : scene[kRoot].Children()) scene[drift].Delete();
}

void SnowplowMg::PressDrift(const Drift& drift) {
  if (!BeginMove()) return;
  Chosen(*this, drift).Lift();
  // Has to come before Select, since it takes away whatever hangs under the lines node, and Select
  // draws the new lines there.
  RemoveLines();
  std::optional<DriftRules::Move> move;
  if (selected_ && selected_->form == drift.form) {
    // The drift picked first is where the plough starts. Pressing the selected drift again gives
    // no path, so it is simply selected anew.
    move = DriftRules::Move{selected_->cords, drift.cords};
    if (!DriftRules::Path(board_, *move)) move.reset();
  }
  if (!move) Select(drift);
  OutlinesOffBut(Outline(drift.idx));
  ParkPlough();
  // The move is still running when this returns, so EndMove is not called here.
  if (move) return PlayMoveLocked(*move);
  SayIfStuck(board_);
  EndMove();
}

void SnowplowMg::PressBackground() {
  if (!BeginMove()) return;
  // Must come before DropSelection, which forgets the drift to be put down.
  if (selected_) Chosen(*this, *selected_).Miss();
  DropSelection();
  RemoveLines();
  OutlinesOffBut("");
  ParkPlough();
  EndMove();
}

void SnowplowMg::HoverDrift(const Drift& drift, bool over) {
  ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
  // When the pointer leaves the selected drift its outline stays lit, to mark the choice.
  if (over || !selected_ || selected_->idx != drift.idx) ld.Anim.Light(Outline(drift.idx), over);
}

void SnowplowMg::Select(const Drift& drift) {
  selected_ = drift;
  lines_ = DriftRules::LinesOf(board_, drift.cords);
  for (const Line& line : lines_) DrawLine(line);
}

// Forgets the choice only; lines already drawn stay on screen until RemoveLines.
void SnowplowMg::DropSelection() {
  selected_.reset();
  lines_.clear();
}

void SnowplowMg::DrawLine(const Line& line) {
  const Vec2 from = Centre(line.front());
  const Vec2 to = Centre(line.back());
  // The running number keeps a new line from taking the name of one that is still fading and
  // waiting to be deleted.
  const std::string name = "obj_mg_snowplowmg2_line_" + std::to_string(line_count_++);
  const Obj node = scene.Create(name, ObjectKind::kNode, kLines)
                       .SetPos(from)
                       .SetAngle(ld.Math.AngGip(from, to).ang)
                       .SetAlpha(0);
  ld.Anim.Light(name, true, 1, kLineFade);
  const float length = ld.Math.Len(from, to);
  // Only whole dashes are drawn, and the leftover fraction shifts them by up to 7.5. Neighbours in
  // a row are 93.5 apart: 3 dashes, fraction 0.117, placed at about 25.9, 55.9 and 85.9 along the
  // turned node.
  const float whole = std::floor(length / kDashPitch);
  const float slack = length / kDashPitch - whole;
  for (int dash = 1; dash <= static_cast<int>(whole); ++dash) {
    scene.Create(name + "_" + std::to_string(dash), ObjectKind::kSprite, node.Name())
        .SetRes(kLayers + std::string("line"))
        .SetPos({kDashStart + kDashSlack * slack + kDashPitch * static_cast<float>(dash - 1), 0})
        .SetInput(false)
        .Set(Prop::kBlendMode, 2);
  }
}

void SnowplowMg::RemoveLines() {
  for (const std::string& line : scene[kLines].Children()) {
    ld.Anim.Light(line, false, 1, kLineFade);
    ld.StartTimer(kLineDeleteWait, [this, line] { scene[line].Delete(); });
  }
}

void SnowplowMg::OutlinesOffBut(const std::string& kept) {
  for (const auto& slot : board_.Current()) {
    if (slot && Outline(slot->idx) != kept) ld.Anim.Light(Outline(slot->idx), false);
  }
}

void SnowplowMg::ParkPlough() { scene[kPlough].StopAnimations().SetPos(kParked).SetAngle(0); }

void SnowplowMg::ShowMove(const Board& from, const Move& move, const Board& to, Callback done) {
  // Dereferenced unchecked, so the move must be one that Path accepts on `from`. The names are
  // also looked up on `from`, because `to` no longer has these drifts.
  const Line path = *DriftRules::Path(from, move);
  std::vector<std::string> drifts;
  for (const Cell cell : path) drifts.push_back(DriftName(DriftRules::At(from, cell)->idx));
  Clear(path, drifts, 0, [this, from, to, done = std::move(done)]() mutable {
    ld.SoundSfxStop(kCleaning, kSoundFade);
    if (to.header.current_lvl != from.header.current_lvl) BuildLevel(to, true);
    DropSelection();
    SayIfStuck(to);
    done();
  });
}

// Handles the drift at `step`, drives to the next one and calls itself on arrival. The path needs
// at least two cells, as the first step reads path[1] for the direction.
void SnowplowMg::Clear(const Line& path, const std::vector<std::string>& drifts, std::size_t step,
                       Callback done) {
  if (step == 0) {
    const Vec2 first = Centre(path[0]);
    const Vec2 along = Centre(path[1]) - first;
    // Backs off 100 on each axis the run moves along, so a diagonal run starts about 141 pixels
    // away.
    const Vec2 start =
        first - Vec2(static_cast<float>(Sign(along.x)), static_cast<float>(Sign(along.y))) * kBackOff;
    scene[kPlough].SetPos(start).SetAngle(ld.Math.AngGip(first, Centre(path[1])).ang).SetAlpha(0);
    ld.Anim.Light(kPlough, true, 1, kFadeTime);
  }
  ld.SoundSfx(kCleaning, {.fade = kSoundFade, .loop = true});
  const std::string name = drifts[step];
  const auto shrink = [this, name] {
    scene[name].Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, kShrinkTime, Ease::kInOut),
                        [this, name] { scene[name].Delete(); });
  };
  // The plough is still on its way to the first drift, so that one waits; at later steps it has
  // already arrived.
  if (step == 0) {
    ld.StartTimer(kFirstShrinkWait, shrink);
  } else {
    shrink();
  }

  if (step + 1 == path.size()) {
    ld.StartTimer(kLastDriftWait, [this] { ld.Anim.Light(kPlough, false, 1, kFadeTime); });
    ld.StartTimer(kLastDriftWait, std::move(done));
    return;
  }
  const Obj plough = scene[kPlough];
  const Vec2 next = Centre(path[step + 1]);
  // The first leg starts at the back-off point and passes the first drift without stopping. For
  // neighbours in a row it is 193.5 pixels, about 0.97 s.
  const float seconds = ld.Math.Len(plough.Pos(), next) / kPloughSpeed;
  plough.Animate(kPos, Tween(plough.Pos(), next, seconds, Ease::kInOut),
                 [this, path, drifts, step, done = std::move(done)]() mutable {
                   Clear(path, drifts, step + 1, std::move(done));
                 });
}

void SnowplowMg::EndMove() {
  const int progress = Progress();
  if (progress == shown_progress_) return MiniGame::EndMove();
  // Progress 0 has no snowflake height to drive to, so the car is put back at its start without
  // animation.
  if (progress == 0) {
    ShowProgressAtOnce(0);
    return MiniGame::EndMove();
  }
  AnimateProgress(progress, [this] { MiniGame::EndMove(); });
}

int SnowplowMg::Progress() const {
  const int left = DriftRules::DriftCount(board_.Current());
  const int full = DriftRules::DefaultCount(board_.header.current_lvl);
  // Of 9 drifts, 5 or more left is stage 0, 1 to 4 is stage 1 and none is stage 2. Emptying the
  // first yard moves the board on to a full second one, which gives 2 * 1 + 0 = 2, the same as
  // stage 2 of the first. Stage 2 itself thus counts in the last yard, where it makes 6.
  const int stage = left == 0 ? 2 : (2 * left > full ? 0 : 1);
  return 2 * (board_.header.current_lvl - 1) + stage;
}

void SnowplowMg::ShowProgressAtOnce(int progress) {
  // Stops a climb or shrink still under way, which would otherwise go on changing the values set
  // here.
  scene[kCar].StopAnimations().SetY(progress == 0 ? kCarStart : kFlakeHeights[progress - 1]);
  for (int flake = 1; flake <= kFlakes; ++flake) {
    const bool eaten = flake <= progress;
    scene[Flake(flake)].StopAnimations().SetVisible(!eaten).SetAlpha(1).SetScale(1);
    scene[Overlay(flake)].StopAnimations().SetVisible(!eaten).SetAlpha(1);
  }
  shown_progress_ = progress;
}

void SnowplowMg::AnimateProgress(int progress, Callback done) {
  for (int flake = progress + 1; flake <= kFlakes; ++flake) {
    // Progress can fall when a yard is reset, say from 3 to 2; snowflake 3 then fades back in,
    // while those still showing are left alone.
    if (scene[Flake(flake)].Visible()) continue;
    // The scale is restored because a snowflake is hidden while still shrunk.
    scene[Flake(flake)].SetVisible(true).SetAlpha(0).SetScale(1);
    scene[Overlay(flake)].SetVisible(true).SetAlpha(0);
    ld.Anim.Light(Flake(flake), true);
    ld.Anim.Light(Overlay(flake), true);
  }
  const Obj car = scene[kCar];
  car.Animate(
      Prop::kPosY, Tween(car.Y(), kFlakeHeights[progress - 1], kCarTime, Ease::kInOut), [this, progress] {
        ld.Anim.Light(Overlay(progress), false);
        scene[Flake(progress)].Animate(
            kScale, Tween(Vec2{1, 1}, Vec2{kFlakeShrunk, kFlakeShrunk}, kFlakeShrinkTime, Ease::kLinear));
      });
  ld.StartTimer(kCountTime, [this, progress, done = std::move(done)] {
    // The car has passed every snowflake up to here.
    for (int flake = 1; flake <= progress; ++flake) {
      scene[Flake(flake)].SetVisible(false);
      scene[Overlay(flake)].SetVisible(false);
    }
    // Set before done, so that the next EndMove compares with what is now on screen.
    shown_progress_ = progress;
    done();
  });
}

}  // namespace sb
