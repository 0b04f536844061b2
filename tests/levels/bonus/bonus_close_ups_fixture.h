#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/places/inventory_module.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// The bonus chapter taken up at a step of a compound item, which opens from the inventory bar wherever the
// player stands. The test hands its parts over rather than playing the places that bring them; a restart
// loses what was handed over and not yet spent, as a saved game keeps nothing but done steps.
class BonusCloseUps : public BonusTest {
 protected:
  static constexpr char kCloseButton[] = "btn_int_complex_inv_impl_close";

  // Every walkthrough step before `step` done, and the tutorials answered.
  void StartAt(const std::string& step, const std::string& compound_item) {
    item = compound_item;
    Begin();
    keep_steps = true;
    SaveAt(step);
    Restart();
  }
  void Restart() {
    BonusTest::Restart();
    if (Holds(item) || Spent()) return;
    Give(item);
    // As at the end of a load that brought it, the bar marks what can be done with it.
    interface().CheckInvPlus();
  }
  // Whether every step inside the close-up is done.
  bool Spent() const {
    for (const auto& [step, row] : common_impl().hint) {
      if (row.zz == "inv_complex_" + item && !Done(step)) return false;
    }
    return true;
  }

  std::string Place(const std::string& word) const { return "gfx_" + item + "_" + word + "_zone"; }
  std::string Sprite(const std::string& word) const { return "spr_" + item + "_" + word; }

  // Puts a part in: held already, or handed over first. A set arrives piece by piece, as from its places.
  void Fit(const std::string& part) {
    if (!Holds(part)) GivePart(part);
    Use(part, Place(part));
  }
  void GivePart(const std::string& part) {
    const int pieces = part == "gemstoneext" ? 4 : 0;
    for (int piece = 1; piece <= pieces; ++piece) {
      const std::string step = "get_" + part + std::to_string(piece);
      scene().Create("spr_" + step, ObjectKind::kSprite, kLevelRoot).SetPos(kFieldCentre);
      interface().InventoryItemAdd("inv_" + part, "spr_" + step, [this, part, step] {
        ld().GetInventoryModule()->ProcessGetSetPiece(part, step);
      });
    }
    if (pieces == 0) Give(part);
    play().Settle();
  }

  std::string item;
};

}  // namespace sb
