#include "game/places/room_thumbnail.h"

#include <algorithm>

#include "game/core/names.h"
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

// A search's own small picture shows it untouched, with every find in view, the ones that lie hidden until
// the player uncovers them too. A player standing in the middle of one is shown the place that holds it, as
// that place now looks, so that the picture gives away no find that is still to make. A replay starts the
// search untouched, and keeps its own picture.
std::string ShownPlace(const Context& context, const std::string& room, ProgressType type) {
  if (type == ProgressType::kScr || GetObjectPrefix(room) != "ho") return room;
  const PlaceFactsBook& book = context.modules.Facts();
  const auto facts = std::ranges::find(book, room, &NamedPlaceFacts::place);
  if (facts == book.end() || facts->facts.exits.empty()) return room;
  return "rm_" + facts->facts.exits.front().destination;
}

}  // namespace

std::string RoomThumbnail(const Context& context, const std::string& room, ProgressType type) {
  const std::string shown = ShownPlace(context, room, type);
  return "assets/levels/" + FolderOf(shown, type) + "/" + shown + "/miniback" +
         context.ld.GetMinibackPostfixForRoom(shown, type);
}

}  // namespace sb
