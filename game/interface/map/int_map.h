#pragma once

#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/map/map_chart.h"
#include "game/interface/map/map_controls.h"
#include "game/interface/map/map_lettering.h"
#include "game/interface/map/map_paging.h"
#include "game/places/picture_hold.h"

namespace sb {

// The map on screen. It puts the chart and the controls together, and runs what takes time: the fades,
// travel, and the way to the extras.
class IntMapImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_map_impl";
  static constexpr float SHOW_ANIM_TIME = 0.3f;
  static constexpr float HIDE_ANIM_TIME = 0.3f;

  explicit IntMapImpl(const Context& context);

  void Init() override;
  void WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

  // Holds the picture still while an extras screen opens over it, and lets it go after that has closed.
  void Bake(bool on);
  // Travels to a location, unless it is locked.
  void MapButtonJump(const std::string& key);
  // Opens the extras screen of "puzzle", "morphing" or "achievement".
  void MapButtonDownCES(const std::string& button);
  // Plays a clip that undoes the one now running, from the matching frame.
  void AnimReverse(const std::string& object, const std::string& clip, float last_frame);
  // Asks the display for the pictures of the map as it would open now, after whatever was asked for before.
  void AskForPictures() const;
  // How the openings of this level have waited for their pictures, for the measures.
  const PictureHold::Record& PictureWaits() const { return hold_.GetRecord(); }

  MapChart chart;
  MapPaging paging;
  MapLettering lettering;

 private:
  void MapLockAll(bool lock);
  void Fade(bool in, float seconds, Callback on_end);
  void MapButtonClose();

  MapControls controls_;
  PictureHold hold_;
};

// The chapter map. A blocker takes every press while it fades, and hidden it is out of the tree.
class IntMap : public PairedWidget<IntMapImpl> {
 public:
  static constexpr char kName[] = "int_map";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.
  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show();
  void Close();

 private:
  void SetBlocked(bool blocked);
};

}  // namespace sb
