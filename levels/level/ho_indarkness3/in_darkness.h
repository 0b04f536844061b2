#pragma once

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The storeroom under the stairs of Mayu's apartment house, with the power out. Everything lies under a dark
// layer whose lit centre follows the pointer, lit by a torch's beam from the door, so that the light shows at
// once where it comes from and that it goes where the pointer goes. Twelve words; three finds are shut away
// behind a toy train, in a nesting doll and in a notebook, each freed by a click. The metal leg is the
// reward.
class InDarkness : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_indarkness3";
  static inline const PlaceFacts kFacts = {.exits = {{"mayusapartment3"}}};
  // The torch's beam as drawn, pointing straight up from the hand that holds it.
  static constexpr char kBeam[] = "spr_indarkness3_beam";
  static constexpr float kBeamLength = 600;

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void PreClose() override;
  // Once a level, before the first entry: the light waits until an entry starts it.
  void Load() override;

 private:
  // Every entry: the grid is spread over the whole field, and the light stands under the pointer at once.
  void StartDarkness();
  // Keeps the lit centre under the pointer, on its own timer rather than every frame. The start-up update
  // runs before the entry is finished, so it may move the light when the others may not.
  void UpdateLight(bool start_up);
  // Turns and stretches the beam from where it is held to `target`.
  void AimBeam(Vec2 target) const;

  bool ho_load_ = false;
  bool init_ = false;
  bool in_ho_ = false;
};

}  // namespace sb
