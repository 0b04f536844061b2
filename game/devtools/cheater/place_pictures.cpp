#include "game/devtools/cheater/place_pictures.h"

#include "game/devtools/cheater/level_names.h"
#include "game/hubs.h"

namespace sb {

std::string PlaceFolder(const Context& context, const std::string& place) {
  const std::string& recorded = context.profile_state.Current().common.chapter;
  std::string chapter =
      IsChapterLevel(recorded) ? recorded : ChapterOf(context.profile_state.currentprogress);
  if (chapter == "level" || chapter == "levelext") return chapter;
  for (std::string_view story : kStoryLevels) {
    if (context.modules.IsRegistered(PlaceModulePath(std::string(story), place))) return std::string(story);
  }
  return "level";
}

std::string PlacePicture(const Context& context, const std::string& place) {
  if (place.starts_with("zz")) {
    const std::string owner = context.ld_impl.SmartHint_GetRoomParent(place);
    if (owner.empty()) return "";
    return "assets/levels/" + PlaceFolder(context, owner) + "/" + owner + "/" + place + "/back";
  }
  return "assets/levels/" + PlaceFolder(context, place) + "/" + place + "/miniback";
}

}  // namespace sb
