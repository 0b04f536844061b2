#pragma once

#include <array>
#include <string>

#include "game/context.h"
#include "game/interface/map/map_chart.h"

namespace sb {

// The arrows that turn the map's pages. No page of this game has one: each chapter keeps to its own.
class MapPaging : public Service {
 public:
  MapPaging(const Context& context, MapChart& chart) : Service(context), chart_(chart) {}

  // Shows the arrows that work on the shown page, and no others.
  void UpdateArrows();
  void TurnTo(int page);

  std::array<MapArrows, kMapPageCount> map_arrows;  // Page N is element N - 1.

 private:
  void BindArrow(const std::string& way, const std::optional<MapArrow>& arrow);
  // Fades the page's visible locations in or out, one after another in random order.
  void Ripple(bool in, Callback on_end);

  MapChart& chart_;
};

}  // namespace sb
