#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The fax's sending glass in Sam's office: twelve shadows of what was sent stand still on the glass, while
// two sliders pan the wall of pinned-up papers and keepsakes behind it. A thing can be picked only while it
// lies under its own shadow, which then lights up. The sliders' values are the saved state; the scene ends
// without its dialog.
class StartFax : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_startfax3";
  static inline const PlaceFacts kFacts = {.exits = {{"reception3"}}};
  using SearchFrame::SearchFrame;

  // How far each slider runs, and where both stand at the first visit.
  using Values = std::array<float, 2>;
  static constexpr Values kRange = {680, 400};
  static constexpr Values kMiddle = {340, 200};
  // Where the background's root stands for the values, in the field.
  static Vec2 BackgroundAt(const Values& values);

  void Init() override;
  void PreOpen() override;

 private:
  void BeginRecord() override;
  bool OwnStateIsSound() const override;
  void ResetOwnState() override;
  void InitSliders();
  void StartDrag(int slider);
  void Drag(int slider);
  void Drop(int slider);
  void PlaceSliders();
  void UpdateField();
  void ShowHint();
  Vec2 CounterpartInField(const std::string& task) const;

  Values values_ = kMiddle;
  std::array<Vec2, 2> slider_start_{};
  Vec2 drag_from_{};
  float value_from_ = 0;
};

}  // namespace sb
