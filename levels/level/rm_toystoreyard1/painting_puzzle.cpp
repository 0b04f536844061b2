#include "levels/level/rm_toystoreyard1/painting_puzzle.h"

#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

using Paint = Painting::Paint;

constexpr char kBrush[] = "obj_showcase1_brush_drag";  // At rest its origin is the puzzle frame's.
constexpr char kBrushTip[] = "obj_showcase1_brush_tip";
constexpr char kBrushAnimation[] = "anm_showcase1_brush";
constexpr char kPot[] = "obj_showcase1_paints_";
constexpr char kPatch[] = "spr_showcase1_";  // A blank over the finished picture.
constexpr char kPaintOnBrush[] = "spr_showcase1_color_";

// A dip and a stroke play with the brush's animation this far up and to the left of the pointer, in the
// coordinates of the brush at rest: the puzzle's frame, whose origin stands at (512, 348) on the field. Each
// clip's drawing reaches from there to the pointer.
constexpr Vec2 kDipReach{512 + 90, 348};
constexpr Vec2 kStrokeReach{512 + 125, 348 - 80 + 54};

constexpr float kStrokeFade = 0.5f;
constexpr float kTakeUpDelay = 0.01f;

CarriedPiece Brush(const Context& context) { return CarriedPiece(context, kBrush, {}); }

template <class Number>
std::string Numbered(const std::string& prefix, Number number) {
  return prefix + std::to_string(static_cast<int>(number));
}

}  // namespace

PaintingPuzzle::PaintingPuzzle(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_paints", "use_softbrush", "use_gnomeimage"}) {
  zone.OnPreClose({[this] {
    if (IsBuilt()) PutBrushAway();
  }});
}

void PaintingPuzzle::Build() {
  if (IsWon()) {
    board_ = PaintingRules::Solved();
  } else {
    LoadBoard();
  }
  Show(board_);

  rack_ = scene[kBrush].Pos();
  // A click takes the brush up as a press and drag do, so that it can be carried to a pot and to the canvas.
  scene[kBrush].Set(Prop::kDragDrop, true);
  OnPress(kBrush, [this] { BringTipToPointer(); });
  Brush(*this).Bind([this] { Drop(); });
}

void PaintingPuzzle::ShowHint() {
  const std::optional<int> patch = board_.FirstUnpainted();
  if (!patch) return;
  common_impl.HintShowAnm(Numbered(kPot, Painting::PaintFor(*patch)));
  common_impl.HintShowAnm(Numbered(kPatch, *patch));
}

void PaintingPuzzle::Show(const Painting& painting) {
  for (int patch = 1; patch <= Painting::kPatches; ++patch) {
    if (painting.IsPainted(patch)) scene[Numbered(kPatch, patch)].SetAlpha(0);
  }
}

void PaintingPuzzle::ShowBoard(const Painting& /*from*/, const Painting& to, Callback done) {
  Show(to);
  Invoke(std::move(done));
}

void PaintingPuzzle::ShowMove(const Painting& /*from*/, const Move& stroke, const Painting& /*to*/,
                              Callback done) {
  scene[Numbered(kPaintOnBrush, on_brush_)].AnimateTo(Prop::kAlpha, 0, kStrokeFade);
  scene[Numbered(kPatch, stroke.patch)].AnimateTo(Prop::kAlpha, 0, kStrokeFade);
  PlayBrush("use_brush_mg_two", kStrokeReach, [this, done = std::move(done)] {
    LoadBrush(Paint::kNone);
    Invoke(done);
  });
  ld.SoundSfx("aud_use_brush_correct_mg_dwarf");
}

void PaintingPuzzle::Drop() {
  if (const auto pot = UnderTip(kPot, Painting::kPots)) return Dip(*pot);
  const auto patch = UnderTip(kPatch, Painting::kPatches);
  if (patch && board_.Accepts(*patch, on_brush_)) return PlayMove(PaintingRules::Move{*patch, on_brush_});
  Brush(*this).Miss();
  PutBrushAway();
}

void PaintingPuzzle::Dip(int pot) {
  LoadBrush(static_cast<Paint>(pot));
  PlayBrush("use_brush_mg", kDipReach);
  ld.SoundSfx("aud_use_brush_mg_dwarf");
}

void PaintingPuzzle::Finish() {
  ReleaseLock();
  FinishIfPainted();
}

void PaintingPuzzle::FinishIfPainted() {
  if (!IsPlayable() || !IsSolved()) return;
  scene[Root()].SetInput(false);
  PutBrushAway();
  Win();
}

std::optional<int> PaintingPuzzle::UnderTip(const std::string& prefix, int count) const {
  for (int number = 1; number <= count; ++number) {
    if (scene[kBrushTip].Overlaps(Numbered(prefix, number))) return number;
  }
  return std::nullopt;
}

void PaintingPuzzle::LoadBrush(Paint paint) {
  on_brush_ = paint;
  for (int pot = 1; pot <= Painting::kPots; ++pot) {
    scene[Numbered(kPaintOnBrush, pot)].StopAnimations().SetAlpha(static_cast<Paint>(pot) == paint ? 1 : 0);
  }
}

// The brush lies back at rest and its animation plays where the pointer is; then the brush is taken up again
// by its tip, the animation back on it.
void PaintingPuzzle::PlayBrush(const std::string& clip, Vec2 reach, const Callback& on_end) {
  const Callback take_up = [this, on_end] {
    common_impl.Lock(false);
    scene[kBrushAnimation].PoseClip("use_brush", steps::kLastFrame).SetPos({});
    BringTipToPointer();
    engine.GetInput().StartDrag(kBrush);
    Invoke(on_end);
  };
  scene[kBrush].SetPos(rack_);
  scene[kBrushAnimation].SetPos(engine.GetInput().Pointer() - reach);
  common_impl.Lock(true);
  ld.AnimPlay(
      kBrushAnimation, clip, [this, take_up] { ld.StartTimer(kTakeUpDelay, take_up); },
      "aud_use_softbrush_toystoreyard1");
}

void PaintingPuzzle::BringTipToPointer() const {
  scene[kBrush].SetPos(scene[Root()].FromField(engine.GetInput().Pointer()) - scene[kBrushTip].Pos());
}

void PaintingPuzzle::PutBrushAway() const {
  if (engine.GetInput().Dragged() == kBrush) engine.GetInput().StopDrag();
  scene[kBrush].SetPos(rack_);
}

}  // namespace sb
