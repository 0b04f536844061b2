#include "tools/gallery/tours.h"
#include "tools/playtest/play_to.h"

namespace sb {

void Film(Driver& driver, Album& album, const std::string& name, const std::function<bool()>& is_playing) {
  constexpr float kSecondsBetweenStills = 2.5;
  constexpr int kMostStills = 40;
  // Stops short at the film's end, so that a film that follows is seen from its start.
  const auto wait = [&](float seconds) {
    for (float waited = 0; waited < seconds && is_playing(); waited += Driver::kFrameSeconds) driver.Step();
  };
  wait(kSecondsBetweenStills / 2);
  int still = 0;
  do {
    album.Take(name + "-" + std::to_string(++still));
    wait(kSecondsBetweenStills);
  } while (is_playing() && still < kMostStills);
}

void Film(Driver& driver, Album& album, const std::string& name) {
  // One film's end may open the next, as a chapter's last film opens the next chapter's first: that one is
  // no part of this.
  const std::optional<std::string> film = LevelOf(driver).interface.GetDialogVideoActive();
  Film(driver, album, name, [&] { return film && LevelOf(driver).interface.GetDialogVideoActive() == film; });
}

}  // namespace sb
