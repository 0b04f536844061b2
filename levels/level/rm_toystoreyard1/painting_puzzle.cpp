#include "levels/level/rm_toystoreyard1/painting_puzzle.h"

#include "game/hubs.h"

namespace sb {
namespace {

using Paint = Painting::Paint;

constexpr char kBrush[] = "obj_showcase1_brush_drag";  // Its origin is its tip.
constexpr char kBrushTip[] = "obj_showcase1_brush_tip";
constexpr char kBrushAnimation[] = "anm_showcase1_brush";
constexpr char kPot[] = "obj_showcase1_paints_";
constexpr char kPatch[] = "spr_showcase1_";  // A blank over the finished picture.
constexpr char kPaintOnBrush[] = "spr_showcase1_color_";

constexpr float kStrokeFade = 0.5f;
constexpr float kTakeUpDelay = 0.01f;

template <class Number>
std::string Numbered(const std::string& prefix, Number number) {
  return prefix + std::to_string(static_cast<int>(number));
}

}  // namespace

PaintingPuzzle::PaintingPuzzle(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_paints", "use_softbrush", "use_gnomeimage"}) {
  // The game may have been saved between the last stroke and the end of the step.
  zone.OnOpen({[this] { FinishIfPainted(); }});
  zone.OnPreClose({[this] {
    if (IsBuilt()) PutBrushAway();
  }});
}

void PaintingPuzzle::Build() {
  using Patches = decltype(Painting::patches);
  const auto is_valid = [](const Patches& patches) { return Painting{patches}.IsValid(); };
  painting_ = {IsWon() ? Painting::kTarget : SavedBoard<Patches>(is_valid)};
  for (int patch = 1; patch <= Painting::kPatches; ++patch) {
    if (painting_.IsPainted(patch)) scene[Numbered(kPatch, patch)].SetAlpha(0);
  }

  rack_ = scene[kBrush].Pos();
  OnPress(kBrush, [this] { BringTipToPointer(); });
  scene[kBrush].On(Event::kStartDrag, [this] { ld.SoundSfx("reserved/aud_get"); });
  scene[kBrush].On(Event::kDrop, [this] { Drop(); });
}

void PaintingPuzzle::ShowHint() {
  const std::optional<int> patch = painting_.FirstUnpainted();
  if (!patch) return;
  common_impl.HintShowAnm(Numbered(kPot, Painting::PaintFor(*patch)));
  common_impl.HintShowAnm(Numbered(kPatch, *patch));
}

void PaintingPuzzle::Drop() {
  if (const auto pot = UnderTip(kPot, Painting::kPots)) return Dip(*pot);
  const auto patch = UnderTip(kPatch, Painting::kPatches);
  if (patch && painting_.Accepts(*patch, on_brush_)) return Stroke(*patch);
  ld.SoundSfx("reserved/aud_drop");
  PutBrushAway();
}

void PaintingPuzzle::Dip(int pot) {
  LoadBrush(static_cast<Paint>(pot));
  PlayBrush("use_brush_mg");
  ld.SoundSfx("aud_use_brush_mg_dwarf");
}

void PaintingPuzzle::Stroke(int patch) {
  scene[Numbered(kPaintOnBrush, on_brush_)].AnimateTo(Prop::kAlpha, 0, kStrokeFade);
  scene[Numbered(kPatch, patch)].AnimateTo(Prop::kAlpha, 0, kStrokeFade);
  PlayBrush("use_brush_mg_two", [this, patch] {
    LoadBrush(Paint::kNone);
    painting_.Fill(patch);
    SaveBoard(painting_.patches);
    FinishIfPainted();
  });
  ld.SoundSfx("aud_use_brush_correct_mg_dwarf");
}

void PaintingPuzzle::FinishIfPainted() {
  if (!IsPlayable() || !painting_.IsFinished()) return;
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

void PaintingPuzzle::PlayBrush(const std::string& clip, const Callback& on_end) {
  const Callback take_up = [this, on_end] {
    common_impl.Lock(false);
    scene[kBrushAnimation].PoseClip("use_brush", steps::kLastFrame);
    BringTipToPointer();
    engine.GetInput().StartDrag(kBrush);
    Invoke(on_end);
  };
  BringTipToPointer();
  common_impl.Lock(true);
  ld.AnimPlay(
      kBrushAnimation, clip, [this, take_up] { ld.StartTimer(kTakeUpDelay, take_up); },
      "aud_use_softbrush_toystoreyard1");
}

void PaintingPuzzle::BringTipToPointer() const {
  scene[kBrush].SetPos(scene[Root()].FromField(engine.GetInput().Pointer()));
}

void PaintingPuzzle::PutBrushAway() const {
  if (engine.GetInput().Dragged() == kBrush) engine.GetInput().StopDrag();
  scene[kBrush].SetPos(rack_);
}

}  // namespace sb
