#include "levels/level/rm_outsideentrance3/pen_rubbing.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kPenRoot[] = "obj_flowerbed3_pen_root";
constexpr char kPaper[] = "obj_flowerbed3_paper_zone";
constexpr char kCode[] = "spr_flowerbed3_code";
constexpr char kDigits[] = "spr_flowerbed3_code_digits";
constexpr char kTicker[] = "tmr_flowerbed3_update";
constexpr char kScratch[] = "aud_use_panlr_outsideentrance3";
constexpr float kTick = 0.05f;
constexpr float kScratchFadeOut = 0.25f;
// Lying on the bed the whole pen can be picked up; held, only its barrel above the nib puts it down.
constexpr Rect kRestingGrip{-50, -95, 101, 198};
constexpr Rect kHeldGrip{-9, -94, 26, 90};
// How far the pointer must travel with the button kept down before letting go puts the pen down; a click
// that picks it up stays within it.
constexpr float kRubbingDrag = 8;
// The numbers stay faint while the graphite builds up over them, and come plain only as the rubbing ends,
// so that a code that can be read is a code that has been rubbed out whole.
constexpr float kDigitsFrom = 0.75f;
float DigitsShown(float shown) { return std::clamp((shown - kDigitsFrom) / (1 - kDigitsFrom), 0.f, 1.f); }

}  // namespace

PenRubbing::PenRubbing(const steps::Section& zone) : InteractivePuzzle(zone, {"use_fountainpen"}) {}

void PenRubbing::Build() {
  LoadBoard();
  rest_ = scene[kPenRoot].Pos();
  held_ = false;
  last_point_.reset();
  scene[kPenRoot].SetInputRect(kRestingGrip).SetInput(true).On(Event::kPress, [this] { Toggle(); });
  scene[kPaper].SetInput(false);
  Show(board_);
}

void PenRubbing::ShowHint() {
  common_impl.HintShowAnm(kPenRoot);
  common_impl.HintShowAnm(kPaper);
}

void PenRubbing::Show(const Board& board) {
  const float shown = RubbingRules::Shown(board);
  scene[kCode].SetAlpha(shown);
  scene[kDigits].SetAlpha(DigitsShown(shown));
}

void PenRubbing::ShowMove(const Board& /*from*/, const Move& /*strokes*/, const Board& to, Callback done) {
  Show(to);
  Invoke(std::move(done));
}

void PenRubbing::Toggle() {
  if (IsWon()) return;
  if (held_) return PutDown();
  PickUp();
}

void PenRubbing::PickUp() {
  held_ = true;
  picked_at_ = scene.GetInput().Pointer();
  rubbed_held_ = false;
  ld.SoundSfx(kScratch, {.fade = 0, .loop = true});
  ld.ShCur(CURSOR_NULL);
  scene[kPaper].SetInput(true);
  Tick();
  if (held_) scene[kPenRoot].SetInputRect(kHeldGrip);
}

// One look at the pen: it follows the pointer, and it strokes the paper when it has moved over it since the
// last look. The first look of a level has nothing to compare with, so it strokes nothing.
void PenRubbing::Tick() {
  if (!common.IsInSubRoom()) return PutDown();
  const Input& input = scene.GetInput();
  if (!input.IsButtonDown()) {
    if (rubbed_held_) return PutDown();
  } else if ((input.Pointer() - picked_at_).Length() > kRubbingDrag) {
    rubbed_held_ = true;
  }
  // The pen's parent hangs it below the pointer, so that the pointer lies on its barrel and a press there
  // reaches the pen to put it down.
  const Vec2 point = PointerOnBoard();
  scene[kPenRoot].SetPos(point);
  const Vec2 before = last_point_.value_or(point);
  last_point_ = point;
  const bool strokes = scene[kPenRoot].Overlaps(kPaper) && (point.x != before.x || point.y != before.y);
  if (strokes) {
    if (!ld.SoundIsPlaying(kScratch)) ld.SoundSfx(kScratch, {.fade = 0, .loop = true});
    PlayMove(1);
  } else if (ld.SoundIsPlaying(kScratch)) {
    ld.SoundSfxStop(kScratch, kScratchFadeOut);
  }
  ld.CancelTimer(kTicker);
  // The last stroke finishes the rubbing, which puts the pen down.
  if (held_) ld.StartTimer(kTicker, kTick, [this] { Tick(); });
}

void PenRubbing::PutDown() {
  ld.ShCur(CURSOR_DEFAULT);
  scene[kPenRoot].SetInputRect(kRestingGrip);
  held_ = false;
  rubbed_held_ = false;
  ld.CancelTimer(kTicker);
  scene[kPaper].SetInput(false);
  scene[kPenRoot].SetPos(rest_);
  ld.SoundSfxStop(kScratch, kScratchFadeOut);
}

// The code is out: the pen goes back to its place and the pointer gets its shape again before the sheet
// can be taken.
void PenRubbing::Finish() {
  PutDown();
  ReleaseLock();
  Win();
}

Vec2 PenRubbing::PointerOnBoard() const { return scene[Root()].FromField(scene.GetInput().Pointer()); }

}  // namespace sb
