#include "tools/gallery/tours.h"
#include "tools/playtest/play_to.h"

namespace sb {

void Film(Driver& driver, Album& album, const std::string& name) {
  constexpr float kSecondsBetweenStills = 2.5;
  constexpr int kMostStills = 40;
  driver.Wait(kSecondsBetweenStills / 2);
  int still = 0;
  do {
    album.Take(name + "-" + std::to_string(++still));
    driver.Wait(kSecondsBetweenStills);
  } while (LevelOf(driver).interface.GetDialogVideoActive() && still < kMostStills);
}

}  // namespace sb
