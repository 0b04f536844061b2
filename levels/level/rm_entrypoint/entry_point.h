#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The back seat of Nick's stalled taxi, where the story starts and the tutorials run. The player casts a toy
// taxi that unlocks Nick's gripsack, finds a snowball in it and fills his snow globe, which calls the elf
// Grivvel, who shows the way out.
class EntryPoint : public Location {
 public:
  static constexpr char kName[] = "rm_entrypoint";
  static inline const PlaceFacts kFacts = {
      .map = {.page = 1},
      .opening_remark_asks_for = "dlg_entrypoint_nick1",
      .exits = {{.destination = "townsquare2", .lit = false}, {.destination = "toystoreyard1", .lit = false}},
      .collectibles = {.piece = 1, .piece_zone = "zz_dashboard1"},
      .videos = {{"vid_entrypoint_vid_intro"}, {"vid_entrypoint_vid_grivvel"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

 private:
  // The step table, one section each.
  void InitCab();
  void InitGripsack();
  void InitVisorPocket();
  void InitVisorFrame();
  void InitDashboard();

  void ReportTutorialStep(const std::string& id, int number);
};

}  // namespace sb
