#include "levels/levelext/rm_tailorshouseext/fireflies.h"

#include <array>
#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr char kOverlay[] = "obj_sewingmachineext_win_sewingmachineext_zoom";
constexpr char kDragNode[] = "obj_sewingmachineext_bug_drag";
constexpr char kDark[] = "spr_sewingmachineext_win_sewingmachineext_zoom_dark";
constexpr char kPlacedSound[] = "aud_use_firefliesext_mmg_winterfirefliesext";
// Above everything else on the overlay, so that the carried firefly is never hidden.
constexpr float kDragDepth = 9;
constexpr float kPatchSeconds = 0.2f;
// A pick area is wider than the little insect, so that a finger finds it.
constexpr Rect kPickRect{-25, -25, 50, 50};
// The dark never lifts completely: nine parts, one for each firefly and one that stays.
constexpr float kDarkParts = 9;
// The two fireflies of a lamp sit side by side in it.
constexpr float kPairOffset = 14;

std::string Firefly(int firefly) { return "anm_sewingmachineext_static_bug_" + std::to_string(firefly); }
std::string PickArea(int firefly) { return "spr_sewingmachineext_bug" + std::to_string(firefly) + "_ass"; }
std::string Home(int firefly) { return "obj_sewingmachineext_static_bug_" + std::to_string(firefly); }
std::string Lamp(int lamp) { return "obj_sewingmachineext_win_check_" + std::to_string(lamp); }
// The node that carries the lifted firefly over the overlay, which it never leaves.
CarriedPiece Carrier(const Context& context) { return CarriedPiece(context, kDragNode, {}); }
std::string Patch(int lamp) {
  return "spr_sewingmachineext_win_sewingmachineext_zoom_dark_patch_" + std::to_string(lamp);
}

}  // namespace

Fireflies::Fireflies(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_winterfirefliesext"}, Setting::kOverlay) {}

steps::Act Fireflies::Reopen() {
  return [this] {
    if (IsPlayable() && !IsWinning() && !scene[kOverlay].Input())
      steps::Perform(Zone().GetStage(), {Enter()});
  };
}

void Fireflies::Build() {
  LoadBoard();
  scene.Create(kDragNode, ObjectKind::kNode, kOverlay).SetZ(kDragDepth).Set(Prop::kDrag, true);
  scene[kDragNode].On(Event::kDrop, [this] { Drop(); });
  for (int firefly = 1; firefly <= FirefliesRules::kFireflies; ++firefly) {
    scene[PickArea(firefly)]
        .SetInput(true)
        .SetInputRect(kPickRect)
        .On(Event::kEnter, [this] { ld.ShCur(CURSOR_GET); })
        .On(Event::kLeave, [this] { ld.ShCur(CURSOR_DEFAULT); })
        .On(Event::kPress, [this, firefly] { PickUp(firefly); });
  }
  Show(board_);
}

// A placed firefly can be lifted out again; it comes back to its lamp at the drop.
void Fireflies::PickUp(int firefly) {
  if (IsWinning() || IsWon() || carried_ != 0) return;
  Carrier(*this).Lift();
  const Obj node = scene[kDragNode];
  node.SetPos(scene[kOverlay].FromField(scene[Firefly(firefly)].PosIn()));
  scene[Firefly(firefly)].AttachTo(kDragNode).SetPos({0, 0});
  carried_ = firefly;
  engine.GetInput().StartDrag(kDragNode);
}

void Fireflies::Drop() {
  const int firefly = std::exchange(carried_, 0);
  if (firefly == 0) return;
  scene[Firefly(firefly)].SetPos({0, 0});
  const int lamp = LampUnder(firefly);
  if (lamp == FirefliesRules::LampOf(firefly) && !IsWinning()) ld.SoundSfx(kPlacedSound);
  Carrier(*this).Release();
  if (IsWinning() || IsWon() || !TakeLock()) return Show(board_);
  PlayMoveLocked({firefly, lamp});
}

int Fireflies::LampUnder(int firefly) const {
  int first = 0;
  for (int lamp = 1; lamp <= FirefliesRules::kLamps; ++lamp) {
    if (!scene[PickArea(firefly)].Overlaps(Lamp(lamp))) continue;
    if (lamp == FirefliesRules::LampOf(firefly)) return lamp;
    if (first == 0) first = lamp;
  }
  return first;
}

// A lamp with one of its two fireflies glows half as bright as with both.
void Fireflies::Show(const Board& board) {
  std::array<int, FirefliesRules::kLamps + 1> placed_in_lamp{};
  for (int firefly = 1; firefly <= FirefliesRules::kFireflies; ++firefly) {
    const int lamp = FirefliesRules::LampOf(firefly);
    const bool placed = board.at(firefly - 1) == 1;
    const Vec2 seat = placed ? Vec2{firefly % 2 == 1 ? -kPairOffset : kPairOffset, 0} : Vec2{0, 0};
    scene[Firefly(firefly)].AttachTo(placed ? Lamp(lamp) : Home(firefly)).SetPos(seat);
    if (placed) ++placed_in_lamp.at(lamp);
  }
  for (int lamp = 1; lamp <= FirefliesRules::kLamps; ++lamp) {
    const float dark = 1 - static_cast<float>(placed_in_lamp.at(lamp)) / 2;
    scene[Patch(lamp)].AnimateTo(Prop::kAlpha, dark, kPatchSeconds, Ease::kInOut);
  }
  scene[kDark]
      .StopAnimation(Prop::kAlpha)
      .SetAlpha((kDarkParts - static_cast<float>(FirefliesRules::Placed(board))) / kDarkParts);
}

void Fireflies::ShowRefusal(const Board& board, const Move& /*move*/, Callback done) {
  Show(board);
  Invoke(std::move(done));
}

}  // namespace sb
