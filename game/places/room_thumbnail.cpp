#include "game/places/room_thumbnail.h"

#include "game/hubs.h"

namespace sb {

std::string RoomThumbnail(const Context& context, const std::string& room, ProgressType type) {
  return "assets/levels/" + context.profile_state.Of(type).common.chapter + "/" + room + "/miniback" +
         context.ld.GetMinibackPostfixForRoom(room, type);
}

}  // namespace sb
