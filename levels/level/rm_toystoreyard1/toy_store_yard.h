#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The yard of Jonathan's toy shop: the hub of the first chapter, and the place where it ends. The player
// cheers Jonathan up, learns of his lost shipment, opens the ways to the warehouse and the main street, and
// at last brings him the box.
class ToyStoreYard : public Location {
 public:
  static constexpr char kName[] = "rm_toystoreyard1";
  static inline const PlaceFacts kFacts = {.map = {1, "entrypoint"},
                                           .opening_remark_asks_for = "dlg_toystoreyard1_jonathan1",
                                           .exits = {{"mainstreet1"},
                                                     {"entrypointalt"},
                                                     {"entrypoint"},
                                                     {.destination = "warehousedeadend1", .lit = false}},
                                           .collectibles = {.piece = 2, .piece_zone = "zz_childrenstown1"},
                                           .videos = {{"vid_toystoreyard1_vid_flashback_jonathanstory_1"},
                                                      {"vid_toystoreyard1_vid_flashback_jonathanstory_2"},
                                                      {"vid_toystoreyard1_vid_flashback_jonathanstory_3"},
                                                      {"vid_toystoreyard1_vid_flashback_jonathanstory_4"},
                                                      {"vid_toystoreyard1_vid_outro1lvl"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  // The step table, one section each.
  void InitJonathan();
  void InitChapterEnd();
  void InitForgedGates();
  void InitChildrensTown();
  void InitDecoratedTree();
  void InitLamppost();
  void InitShowcase();

  void TellStory(const Callback& on_end);
  void ShowStoryPage(int page, const Callback& on_end);
  void LeaveForNextChapter();
};

}  // namespace sb
