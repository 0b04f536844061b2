/*
 * Keeps the pieces, miniatures and cards in step between the hint rows, the loaded scene and the
 * achievements record. ArrPuzzles and ArrCards write hint rows from the place facts; the Check
 * methods delete objects that the record already holds, and bind presses for the pieces and
 * miniatures that remain. A press leads to a Get method, which marks the object's number in the
 * record, announces the new count and plays the object out of the scene. For pieces and cards it
 * then closes the zone if that is complete.
 */
#include "game/extras/collectibles.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr char kPiece[] = "spr_puzzle_";
constexpr char kMiniature[] = "anm_morphcollect_";
constexpr char kSimpleMorph[] = "anm_simplemorphcollect_";
constexpr char kCard[] = "spr_card_";
constexpr int kCount = kCollectibleCount;

constexpr char kCollectSound[] = "reserved/aud_get_collectibles";
constexpr char kCollectParticles[] = "assets/levels/common/particle_collect";
constexpr float kParticleDepth = 50;
constexpr float kHoldTime = 0.3f;
constexpr float kFadeTime = 0.3f;

struct HidingPlace {
  std::string room;
  std::string zone;
};

std::string Numbered(const char* stem, int number) { return stem + std::to_string(number); }

// A number that no place names gives two empty strings, and the first place wins if two name the
// same one.
HidingPlace PieceAt(const PlaceFactsBook& places, int number) {
  for (const NamedPlaceFacts& place : places) {
    if (place.facts.collectibles.piece == number) return {place.place, place.facts.collectibles.piece_zone};
  }
  return {};
}

std::string MiniatureRoom(const PlaceFactsBook& places, int number) {
  for (const NamedPlaceFacts& place : places) {
    if (place.facts.collectibles.miniature == number) return place.place;
  }
  return "";
}

// Takes the second part of each name, so "rm_attic" and "zz_chest" give "gzz_attic_chest".
std::string GateOf(const std::string& room, const std::string& zone) {
  return "gzz_" + NamePart(room, 2) + "_" + NamePart(zone, 2);
}

// The N of "spr_puzzle_N" and its like; 0 when that is no collectible's number.
int NumberOf(const std::string& object) {
  const std::string digits = NamePart(object, 3);
  int number = 0;
  // Leaves number at 0 when the part does not begin with a number or does not fit an int, so the
  // range check below turns both into 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number >= 1 && number <= kCount ? number : 0;
}

// Answers how many are collected now.
int MarkCollected(auto& collected, int number) {
  collected[number - 1] = true;
  return static_cast<int>(std::count(collected.begin(), collected.end(), true));
}

// Only ever grows the list, with false for the new entries; a length below the present one changes
// nothing.
void Lengthen(std::vector<bool>& list, std::size_t length) { list.resize(std::max(list.size(), length)); }

void DeleteCollected(Scene& scene, const char* stem, const auto& collected) {
  // Runs to the end of the list, not to kCount: numbers past a shorter list are not collected yet.
  for (int number = 1; number <= std::ssize(collected); ++number) {
    const Obj object = scene[Numbered(stem, number)];
    if (collected[number - 1]) object.Delete();
  }
}

// `origin` is in the figure's own coordinates.
void Dissolve(Scene& scene, const Obj& figure, Vec2 origin) {
  const Obj glitter =
      scene.Create("fx_item_name_collect_" + figure.Name(), ObjectKind::kParticles, figure.Name());
  glitter.SetRes(kCollectParticles).SetPos(origin).SetZ(kParticleDepth);
  glitter.Set(Prop::kBlendMode, kBlendAdditive).SetPlaying(true);
  // Input goes off first, so that a second press cannot collect the figure again while it fades.
  // The figure is opaque until 0.3 s, reaches alpha 0 at 0.6 s and is deleted at about 0.9 s, once
  // the glitter has faded too: the glitter is created under the figure, so the figure has to
  // outlast it.
  figure.SetInput(false).Animate(
      Prop::kAlpha,
      {{0, Ease::kLinear, 1}, {kHoldTime, Ease::kLinear, 1}, {kHoldTime + kFadeTime, Ease::kLinear, 0}},
      [figure, glitter] {
        glitter.AnimateTo(Prop::kAlpha, 0, kFadeTime, Ease::kLinear, [figure] { figure.Delete(); });
      });
}

}  // namespace

void Collectibles::ArrPuzzles() {
  common.LogTrace("ArrPuzzles");
  for (int number = 1; number <= kCount; ++number) {
    const HidingPlace place = PieceAt(modules.Facts(), number);
    common_impl.hint[Numbered("puzzle", number)] = {.type = HintType::kGet,
                                                    .get_obj = Numbered(kPiece, number),
                                                    .room = place.room,
                                                    .zz = place.zone,
                                                    .zz_gate = GateOf(place.room, place.zone)};
    // A miniature lies in the room itself, so its row has no zone and no gate.
    common_impl.hint[Numbered("miniature", number)] = {.type = HintType::kGet,
                                                       .get_obj = Numbered(kMiniature, number),
                                                       .room = MiniatureRoom(modules.Facts(), number)};
  }
}

void Collectibles::ArrCards() {
  for (int number = 1; number <= kCount; ++number) {
    common_impl.hint[Numbered("card", number)] = {.type = HintType::kGet,
                                                  .get_obj = Numbered(kCard, number),
                                                  .room = MiniatureRoom(modules.Facts(), number)};
  }
}

void Collectibles::ArrPuzzlesHelper(const std::string& default_room) {
  for (int number = 1; number <= kCount; ++number) {
    // Climbs from the piece through its parents to the nearest object whose name begins with "zz".
    // An empty name means that there was none, and the row then stays as it was.
    std::string zone = scene[Numbered(kPiece, number)].Parent();
    while (!zone.empty() && !zone.starts_with("zz")) zone = scene[zone].Parent();
    if (zone.empty()) continue;

    std::string owner = ld.smart_hint_connections.OwnerOf(zone);
    if (owner.empty()) owner = default_room;
    const std::string row = Numbered("puzzle", number);
    common_impl.hint[row] = {.room = owner, .zz = zone, .zz_gate = GateOf(owner, zone)};
    common.LogTrace(row, owner, zone, GateOf(owner, zone));
  }
}

void Collectibles::CheckPuzzles() {
  DeleteCollected(scene, kPiece, profile_state.achievements.puzzle);
  for (int number = 1; number <= kCount; ++number) {
    // Pieces deleted above, and those of places that are not loaded, do not exist and are passed
    // over.
    const Obj piece = scene[Numbered(kPiece, number)];
    if (piece.Exists()) MakeCollectable(piece.SetInput(true), [this, piece] { GetPuzzle(piece.Name()); });
  }
}

void Collectibles::CheckMorphing() {
  DeleteCollected(scene, kMiniature, profile_state.achievements.miniature);
  DeleteCollected(scene, kSimpleMorph, profile_state.achievements.morphtrash);
  for (int number = 1; number <= kCount; ++number) {
    const Obj miniature = scene[Numbered(kMiniature, number)];
    if (miniature.Exists()) MakeCollectable(miniature, [this, miniature] { GetMorphing(miniature.Name()); });
  }
}

void Collectibles::CheckCards() { DeleteCollected(scene, kCard, profile_state.achievements.card); }

void Collectibles::GetPuzzle(const std::string& object) {
  const int number = NumberOf(object);
  if (number == 0) return;
  // The record changes before anything is reported, since the count that is sent and shown
  // includes this find.
  const int count = MarkCollected(profile_state.achievements.puzzle, number);
  engine.platform.bridge.SendAnalytics("PuzzleInfo", {{"loc_name", room.GetCurrent()},
                                                      {"puzzle_found_count", std::to_string(count)},
                                                      {"puzzle_all_count", std::to_string(kCount)}});
  port.IsAllProgressDone();
  interface.AchShow("achievement", {.text = "puzzle", .count = count});
  ld.FxAnmObj(object);
  if (count == kCount) interface.GetAchievement("puzz_all");
  CloseEmptiedZone(Numbered("puzzle", number));
}

void Collectibles::GetMorphing(const std::string& object, bool simple) {
  const int number = NumberOf(object);
  if (number == 0) return;
  AchievementsRecord& record = profile_state.achievements;
  ld.SoundSfx(kCollectSound);
  // Marking writes at number - 1, so the list has to reach that far first: with 4 entries, number
  // 6 makes it 6 long.
  if (simple) Lengthen(record.morphtrash, number);
  const int count =
      simple ? MarkCollected(record.morphtrash, number) : MarkCollected(record.miniature, number);
  const int total = simple ? static_cast<int>(record.morphtrash.size()) : kCount;
  engine.platform.bridge.SendAnalytics("ExpRoom", {{"loc_name", room.GetCurrent()},
                                                   {"collectible_found_count", std::to_string(count)},
                                                   {"collectible_all_count", std::to_string(total)}});
  port.IsAllProgressDone();
  interface.AchShow("achievement",
                    {.text = simple ? "morphtrash" : "morphing", .count = count, .num = number});
  if (count == total) interface.GetAchievement(simple ? "morph_all" : "coll_all");

  const Obj pressed = scene[object];
  // For a simple find the parent dissolves, with the glitter at the position of the pressed part.
  // Otherwise the pressed object itself dissolves, and the glitter starts at its origin.
  Dissolve(scene, simple ? scene[pressed.Parent()] : pressed, simple ? pressed.Pos() : Vec2{});
}

void Collectibles::GetCard(const std::string& object) {
  const int number = NumberOf(object);
  if (number == 0) return;
  ld.SoundSfx(kCollectSound);
  Lengthen(profile_state.achievements.card, kCount);  // The record has no list until the first is found.
  const int count = MarkCollected(profile_state.achievements.card, number);
  interface.AchShow("achievement", {.text = "card", .count = count});
  ld.FxAnmObj(object);
  if (count == kCount) interface.GetAchievement("coll_all");
  CloseEmptiedZone(Numbered("card", number));
}

void Collectibles::MakeCollectable(const Obj& object, const Callback& collect) {
  BindCursor(ld, object, CURSOR_GET).On(Event::kPress, collect);
}

void Collectibles::CloseEmptiedZone(const std::string& row_name) {
  const HintEntry* row = common_impl.FindHint(row_name);
  // Nothing happens for a row without a gate, or while the zone still has something left to do.
  if (!row || row->zz_gate.empty() || !ld.ZzCompleteCheck(row_name)) return;
  // A hidden gate without input takes no press, so the emptied zone is not entered through it
  // again.
  scene[row->zz_gate].SetVisible(false).SetInput(false);
  ld.CloseSubRoom();
}

}  // namespace sb
