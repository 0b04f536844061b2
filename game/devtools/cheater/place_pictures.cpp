/*
 * Builds the asset paths of places' pictures: PlaceFolder picks the level folder, and PlacePicture
 * completes the path, trying the place itself before the room that holds it.
 */
#include "game/devtools/cheater/place_pictures.h"

#include "engine/assets/asset_library.h"
#include "game/devtools/level_names.h"
#include "game/hubs.h"

namespace sb {

std::string PlaceFolder(const Context& context, const std::string& place) {
  const std::string& recorded = context.profile_state.Current().common.chapter;
  std::string chapter =
      IsChapterLevel(recorded) ? recorded : ChapterOf(context.profile_state.currentprogress);
  if (chapter == "level" || chapter == "levelext") return chapter;
  // The first story level in the list that registers the place's module wins.
  for (std::string_view story : kStoryLevels) {
    if (context.modules.IsRegistered(PlaceModulePath(std::string(story), place))) return std::string(story);
  }
  return "level";
}

std::string PlacePicture(const Context& context, const std::string& place) {
  // A zone's backdrop path is returned without asking the asset library, unlike the miniback paths
  // below.
  if (place.starts_with("zz")) {
    const std::string owner = context.ld_impl.SmartHint_GetRoomParent(place);
    if (owner.empty()) return "";
    return "assets/levels/" + PlaceFolder(context, owner) + "/" + owner + "/" + place + "/back";
  }
  const std::string own = "assets/levels/" + PlaceFolder(context, place) + "/" + place + "/miniback";
  if (context.engine.Assets().FindPicture(own)) return own;
  // Scenes and puzzles have no small picture of their own: the room that holds them stands in.
  const std::string owner = context.ld_impl.SmartHint_GetRoomParent(place);
  // When the place is its own owner, the same path has just been tried, so a second lookup could
  // find nothing.
  if (owner.empty() || owner == place) return "";
  const std::string owners = "assets/levels/" + PlaceFolder(context, owner) + "/" + owner + "/miniback";
  return context.engine.Assets().FindPicture(owners) ? owners : "";
}

}  // namespace sb
