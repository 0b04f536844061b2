#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The tailor's workshop on the sewing street, warm with lamplight and full of cloth. The tailor talks three
// times: he wants his studio's advertisement back, hands over sandpaper for his jammed machine, and once the
// red satin is in, he runs up the santa costume that the town square needs.
class TailorShop : public Location {
 public:
  static constexpr char kName[] = "rm_tailorshop2";
  static inline const PlaceFacts kFacts = {
      .map = {2, "sewingstreet2"}, .exits = {{"sewingstreet2"}}, .videos = {{"vid_tailorshop2_vid_costume"}}};
  using Location::Location;

  void Init() override;
  void Open() override;

 private:
  void InitWelcome();
  void InitSandpaper();
  void InitCostume();
  void InitSewingMachine();
  void InitTailorsTable();
  void InitGreenCabinet();
  // Marks the cabinet note's step done as the player puts the note down, without asking energy.
  void PutCabinetNoteDown();
  void InitHostedScene();
  // The tailor greets a newcomer himself, a moment after the shop begins to show.
  void GreetNewcomer();
};

}  // namespace sb
