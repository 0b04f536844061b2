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
  const Effects tools_away = {Rest(kFoil, "use_foil", 0), Rest(kAcid, "use_lemonacid", 0)};
  Effects opened = tools_away;
  opened.push_back(Rest(kPurse, "get_items"));
  opened.push_back(Hide(OnIcon("foil")));
  opened.push_back(Hide(OnIcon("lemonacid")));
  const Group open_clasp{
      .steps = {"use_foil", "use_lemonacid"},
      .show = {tools_away[0], tools_away[1], Play(kPurse, "get_items", "aud_get_items_coinpurse2")},
      .end = opened,
      .enables = {"spr_coinpurse2_nut4", "spr_coinpurse2_redball", "gfx_coinpurse2_nut4",
                  "gfx_coinpurse2_redball"}};

  purse.Opening();
  // The icon shows each remedy from the moment it is put on, before the clasp has given way.
  purse.Use({.item = "foil",
             .need = {kPurse, "hh_coinpurse"},
             .begin = {Show(OnIcon("foil"))},
             .clip = {kFoil, "use_foil"},
             .group = open_clasp,
             .end = {Show(OnIcon("foil"))}});
  purse.Use({.item = "lemonacid",
             .need = {kPurse, "hh_coinpurse"},
             .begin = {Show(OnIcon("lemonacid"))},
             .clip = {kAcid, "use_lemonacid"},
             .group = open_clasp,
             .end = {Show(OnIcon("lemonacid"))}});
  purse.Take({.item = "nut4", .set = "nut"});
  purse.Take({.item = "redball"});
}

}  // namespace sb
