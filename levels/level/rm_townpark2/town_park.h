#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The town park of chapter 2, behind the square's park gate: the decorated Christmas tree with its little
// casket search, the kiosk's door with its cat and its lock, the bird feeder and the forged railing.
class TownPark : public Location {
 public:
  static constexpr char kName[] = "rm_townpark2";
  static inline const PlaceFacts kFacts = {
      .map = {2, "townsquare2"},
      .exits = {{"townsquare2"}, {.destination = "kiosk2", .lit = false}},
      .collectibles = {.miniature = 4}};

  using Location::Location;

  void Init() override;

 private:
  void InitChristmasTree();
  void InitKioskDoor();
  void InitFeeder();
  void InitForgedRailing();
  void PlayFilm(const std::string& video, const std::string& zone, const Callback& on_end);
  void RunMechanism(const Callback& on_end);
};

}  // namespace sb
