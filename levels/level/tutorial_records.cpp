/*
 * Holds the main story's tutorial boxes as data: where each one stands, where its arrows point,
 * which steps come before it and which game modes leave it out. Tutorials copies the list in Init,
 * then finds a record by its key and tests its fields, so most changes to a single box are made in
 * its row here.
 */
#include "levels/level/tutorial_records.h"

namespace sb {
namespace {

constexpr Vec2 kOverPanel{512, 350};

TutorialArrow AtPanel() { return {{0, 270}, 3.14f}; }

// Number 3 gives the key "tutorial_newho3". SmallSearch names its tutorial "newho5", which is the
// key of number 5 without the prefix, so renumbering these rows means changing that name too.
TutorialRecord NewSceneKind(int number, const TutorialArrows& arrows = {AtPanel()}) {
  return {
      .key = "tutorial_newho" + std::to_string(number), .pos = kOverPanel, .arrows = arrows, .special = true};
}

}  // namespace

// clang-format off
std::vector<TutorialRecord> StoryTutorials() {
  // A dormant row is never shown by Offer. An unchecked row skips the test for being done already,
  // so tutorial_question names itself in .before to keep from coming back once answered. A row
  // with .item needs at least one arrow, because the slot's X is added to the first: with the slot
  // of inv_goldenclip at 300, the first arrow of tutorial_use goes from -80 to 220 and the second
  // stays at 358. The .edge value is multiplied by the wide-screen margin and moves the box
  // sideways.
  return {
      // Done once the player has turned down the standard tutorials; the box then has no "skip" button.
      {.key = "tutorial_specialfeatureson", .dormant = true},
      {.key = "tutorial_question", .pos = {512, 260},
       .after = {"opn_entrypoint"}, .before = "tutorial_question", .unchecked = true, .lock = true},
      {.key = "tutorial_dialog", .pos = {700, 190}, .arrows = {{{-270, 130}, 1.00f}},
       .after = {"tutorial_question"}},
      {.key = "tutorial_zz", .pos = {440, 310}, .arrows = {{{-240, 130}, 2.06f}},
       .after = {"dlg_entrypoint_nick1"}},
      {.key = "tutorial_get1", .pos = {700, 450}, .arrows = {{{-140, -150}, -4.76f}}},
      {.key = "tutorial_use", .pos = {360, 350}, .arrows = {{{-80, 270}, 3.14f}, {{358, -40}, 0.36f}},
       .after = {"get_goldenclip", "clk_sunscreen11"}, .before = "use_goldenclip", .item = "inv_goldenclip"},
      {.key = "tutorial_deploy", .pos = {530, 380}, .arrows = {{{-250, 260}, 3.14f}},
       .after = {"get_waxstick", "get_taxishape1"}, .gamemode_custom = &CustomMode::plus_inv, .special = true,
       .item = "inv_taxishape1"},
      {.key = "tutorial_hint", .pos = {580, 390}, .arrows = {{{300, 190}, 3.92f}},
       .after = {"use_goldenclip"}, .gamemode_custom = &CustomMode::hint, .edge = 1},
      {.key = "tutorial_hosparkles", .pos = {530, 400}, .arrows = {{{-230, 150}, 1.03f}},
       .after = {"use_taxi"}, .gamemode_custom = &CustomMode::sparkle_area, .gamemodeoff = GameMode::kHardcore},
      {.key = "tutorial_navigation", .pos = {590, 410}, .arrows = {{{370, -10}, -7.26f}},
       .after = {"clk_vidgrivvel"}},
      {.key = "tutorial_map1", .pos = {350, 400}, .arrows = {{{-210, 210}, 2.56f}},
       .after = {"opn_toystoreyard1"}, .edge = -1},
      {.key = "tutorial_map2", .pos = {600, 200}},
      {.key = "tutorial_mg", .pos = {530, 360},
       .arrows = {{{-220, 250}, -2.41f}, {{145, 250}, -2.41f}, {{340, 220}, 4.00f}},
       .after = {"use_valve"}, .gamemode_custom = &CustomMode::skip, .gamemodeoff = GameMode::kHardcore,
       .edge = 1},
      {.key = "tutorial_puzzle2", .pos = {700, 230}, .arrows = {{{-200, 232}, 1.94f}},
       .after = {"clk_dashboard1note"}, .collectible = "spr_puzzle_1", .special = true},
      {.key = "tutorial_coll2", .pos = {440, 320}, .arrows = {{{-170, 230}, -4.54f}},
       .collectible = "anm_morphcollect_1", .special = true},
      {.key = "tutorial_task", .pos = {370, 390}, .arrows = {{{-230, 210}, -3.74f}},
       .after = {"use_cigarettelighter"}, .lock_widgets = true},
      {.key = "tutorial_ho", .pos = kOverPanel, .arrows = {AtPanel()}},
      NewSceneKind(1),
      NewSceneKind(2, {AtPanel(), {{-320, 150}, 0.94f}}),
      NewSceneKind(3), NewSceneKind(4), NewSceneKind(5), NewSceneKind(6), NewSceneKind(7), NewSceneKind(8),
      NewSceneKind(9),
      {.key = "tutorial_ach", .pos = {562, 370}, .arrows = {{{-380, -100}, 0.50f}},
       .after = {"tutorial_question"}, .special = true, .edge = -1},
      {.key = "tutorial_helper", .pos = {380, 340}, .arrows = {{{-250, 190}, 2.16f}},
       .dormant = true, .special = true},
      {.key = "tutorial_helper2", .pos = {770, 220}, .arrows = {{{-190, 190}, 1.56f}},
       .dormant = true, .gamemode_custom = &CustomMode::cursor, .special = true},
      {.key = "tutorial_morph2", .pos = {372, 220}, .arrows = {{{-270, 130}, 2.29f}},
       .dormant = true, .special = true},
  };
}
// clang-format on

}  // namespace sb
