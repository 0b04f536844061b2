/*
 * Sets up the bonus chapter's inventory module. The constructor hands the piece counts to the set
 * collector; Init registers the reply to one wrong use, has each close-up's Define function fill a
 * section made for its item, and last prepares the item popups and the interface.
 */
#include "levels/levelext/inventory/levelext_inv.h"

#include "game/hubs.h"
#include "levels/levelext/inventory/close_ups/close_ups.h"
#include "levels/levelext/step_endings.h"

namespace sb {
namespace {

// Keyed by the set name that a take passes along: the riddle's ancientplateext1 is taken with the
// set ancientplateext, so it is one of that set's three pieces.
const CollectableSets::PieceCounts kSets = {
    {"magnetpartext", 2}, {"ancientplateext", 3}, {"evidenceext", 5},
    {"moulinetext", 3},   {"gemstoneext", 4},     {"residentsgiftsext", 5},
};

}  // namespace

LevelExtInv::LevelExtInv(const Context& context) : InventoryModule(context), sets_(context, kSets) {}

void LevelExtInv::Init() {
  use_add = {
      {"inv_wirecuttersext",
       {{"gfx_caveentranceext_prunerext_caveentranceext_zone", "bbt_wrong_wirecuttersext_caveentranceext"}}},
  };

  const auto close_up = [this](const std::string& item) {
    return steps::Section::OfCloseUp(*this, *this, item, kBonusCloseUpEndings);
  };
  DefineBrokenHook(close_up("brokenhookext"));
  DefineTravellersLamp(close_up("travelerslampext"));
  DefineDetectiveSet(close_up("incompletedetectivesetext"));
  DefineBrokenPruner(close_up("brokenprunerext"));
  DefineStrangeNote(close_up("strangenoteext"));
  DefineBrokenGnome(close_up("brokengnomeext"));
  DefineHeartBase(close_up("heartbaseext"));
  DefineSpecialCompass(close_up("specialcompassext"));
  DefineListOfMischief(close_up("listofmischiefext"));

  // Touch screens open an item's popup with a press; this runs everywhere.
  port.InventoryPopupInit("levelext_inv_hub");
  port.fixUI();
}

}  // namespace sb
