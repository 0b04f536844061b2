#include "game/places/room_thumbnail.h"

#include "game/extras/replay_returns.h"
#include "game/hubs.h"

namespace sb {

namespace {

// The folder that the place's module was loaded from, never a name from the record. The replays and the
// expedition play the story's own places, each from its chapter's folder.
std::string FolderOf(const std::string& room, ProgressType type) {
  if (type == ProgressType::kScr || type == ProgressType::kExp) return "level" + ReplayReturns::rm2prg(room);
  return ChapterOf(type);
}

}  // namespace

std::string RoomThumbnail(const Context& context, const std::string& room, ProgressType type) {
  return "assets/levels/" + FolderOf(room, type) + "/" + room + "/miniback" +
         context.ld.GetMinibackPostfixForRoom(room, type);
}

}  // namespace sb
