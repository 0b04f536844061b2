/*
 * Builds the steps for opening the purse: foil and lemon acid both need the clip hh_coinpurse, the
 * finish then plays get_items on the same animation, and two finds can be taken.
 */
#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kPurse[] = "anm_coinpurse2_hh";
constexpr char kFoil[] = "anm_coinpurse2_use_foil";
constexpr char kAcid[] = "anm_coinpurse2_use_lemonacid";

std::string OnIcon(const std::string& part) { return "inv_coinpurse2_state_" + part; }

}  // namespace

void DefineCoinPurse(const Section& purse) {
  purse.Opening();
  // The icon shows each remedy from the moment it is put on, before the clasp has given way.
  Assemble(purse, {.need = {kPurse, "hh_coinpurse"},
                   .parts = {{"foil", {kFoil, "use_foil"}, OnIcon("foil")},
                             {"lemonacid", {kAcid, "use_lemonacid"}, OnIcon("lemonacid")}},
                   .parts_rewind = true,
                   .icon_at_once = true,
                   .finish = {kPurse, "get_items", "aud_get_items_coinpurse2"},
                   .enables = {"spr_coinpurse2_nut4", "spr_coinpurse2_redball", "gfx_coinpurse2_nut4",
                               "gfx_coinpurse2_redball"}});
  // The nut goes into a set and the ball is taken by itself; the finish above enables both
  // together, so either can go first.
  purse.Take({.item = "nut4", .set = "nut"});
  purse.Take({.item = "redball"});
}

}  // namespace sb
