#include "levels/levelext/rm_outsideparkext/wall_picture_search.h"

#include <string>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kOpening[] = "opn_mhowallpictureext";
constexpr char kLayers[] = "assets/levels/levelext/rm_outsideparkext/zz_wallpictureext/layers/";
constexpr char kSilhouette[] = "_shadow";

}  // namespace

WallPictureSearch::WallPictureSearch(const steps::Section& zone)
    : MiniScene(zone, {.prerequisites = {"use_hairpinext"},
                       .panel = MiniSceneTraits::Panel::kItems,
                       .pictures = kLayers,
                       .picture_suffix = kSilhouette,
                       .reward = "wrenchext",
                       .scene = kWord}) {
  DefineOpening(zone);
}

// The opening has no action of its own and shows nothing; its row only tells the hint and the saved game
// that the step is the scene's.
void WallPictureSearch::DefineOpening(const steps::Section& zone) const {
  const std::string room = zone.GetStage().owner.Name();
  common_impl.hint[kOpening] = {.room = room, .zz = "zz_" + zone.Word()};
}

void WallPictureSearch::Shown() {
  if (cmn.IsEventDone(kOpening)) return;
  cmn.SetEventDone(kOpening);
}

}  // namespace sb
