/*
 * Turns the map's pages: it fades the shown locations out, swaps the page, sets up the arrows
 * again and fades the new locations in. A press on a working arrow leads to TurnTo, which chains
 * these steps through the timer that ends each Ripple.
 */
#include "game/interface/map/map_paging.h"

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr float kStagger = 0.025f;
constexpr float kFadeTime = 0.2f;
constexpr float kLiftedScale = 1.025f;

}  // namespace

void MapPaging::UpdateArrows() {
  const MapArrows& arrows = map_arrows.at(chart_.ShownPage() - 1);
  BindArrow("left", arrows.left);
  BindArrow("right", arrows.right);
}

void MapPaging::TurnTo(int page) {
  // Held through both ripples; the callback of the second one lets go.
  common_impl.Lock(true);
  Ripple(false, [this, page] {
    // Has to come between the ripples, because Ripple asks for the shown page and takes only
    // pictures whose alpha is 1 at that moment.
    chart_.UpdateMap(page);
    UpdateArrows();
    Ripple(true, [this] { common_impl.Lock(false); });
  });
}

void MapPaging::BindArrow(const std::string& way, const std::optional<MapArrow>& arrow) {
  const bool works = arrow && ld.CheckRequirements("opn_" + arrow->opn_rm);
  scene["spr_map_arrow_" + way].SetAlpha(works ? 1 : 0);
  const Obj button = scene["obj_map_arrow_" + way].SetInput(works);
  if (!works) return;

  const auto hover = [this, way](bool over) {
    ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
    ld.Anim.Light("spr_map_arrow_" + way + "_light", over);
  };
  OnHover(button, hover).On(Event::kPress, [this, page = arrow->screen] { TurnTo(page); });
}

void MapPaging::Ripple(bool in, Callback on_end) {
  std::vector<MapRoom> locations = chart_.DrawnRooms(chart_.ShownPage());
  std::erase_if(locations, [this](const MapRoom& location) { return scene[location.Picture()].Alpha() < 1; });
  engine.random.Shuffle(locations);

  const auto run = [](const Obj& object, Channel channel, float delay, Ease ease, float from, float to) {
    object.Animate(channel,
                   {{0, ease, from, from}, {delay, ease, from, from}, {delay + kFadeTime, ease, to, to}});
  };
  const float alpha = in ? 1 : 0;
  // With four locations the pictures start at 0, 0.025, 0.05 and 0.075 s. Fading out, the labels
  // wait until 0.1 s, and on_end runs at 0.3 s. With none, on_end still runs, after 0.2 s.
  const float last_delay = kStagger * static_cast<float>(locations.size());
  float delay = 0;
  for (const MapRoom& location : locations) {
    const Obj picture = scene[location.Picture()];
    run(picture, kScale, delay, Ease::kIn, in ? kLiftedScale : 1, in ? 1 : kLiftedScale);
    run(picture, Prop::kAlpha, delay, in ? Ease::kIn : Ease::kOut, 1 - alpha, alpha);
    for (const std::string& label : {location.Plate(), location.Markers()}) {
      run(scene[label], Prop::kAlpha, in ? 0 : last_delay, Ease::kLinear, 1 - alpha, alpha);
    }
    delay += kStagger;
  }
  ld.StartTimer(last_delay + kFadeTime, std::move(on_end));
}

}  // namespace sb
