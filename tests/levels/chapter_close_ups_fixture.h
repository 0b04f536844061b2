#pragma once

#include <string>

#include "game/places/inventory_module.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// The whole game taken up at a step of a compound item of either chapter, which opens from the inventory bar
// wherever the player stands; each chapter is continued from the main menu's play choice. The saved game
// brings the item back; the test hands its parts over rather than playing the places that bring them, and a
// restart loses what was handed over and not yet spent, as a saved game keeps nothing but done steps.
class ChapterCloseUps : public BonusTest {
 protected:
  static constexpr char kCloseButton[] = "btn_int_complex_inv_impl_close";
  static constexpr char kStoryRoom[] = "rm_entrypoint";

  // Every walkthrough step of the chapter before `step` done, and the tutorials answered.
  void StartAt(const std::string& step, const std::string& compound_item) {
    item = compound_item;
    const bool is_story = chapter == ProgressType::kStd;
    PlayChapter(is_story ? StoryChapter() : BonusChapter());
    keep_steps = true;
    SaveAt(step, is_story ? kStoryRoom : "");
    Restart();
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

  ProgressType chapter = ProgressType::kExt;  // Before `StartAt`, as are `also_done` and `not_done`.
  std::string item;
};

}  // namespace sb
