#pragma once

#include <string>

#include "tools/gallery/album.h"

namespace sb {

// Lets the running cut-scene play out, taking "<name>-1", "<name>-2" and so on.
void Film(Driver& driver, Album& album, const std::string& name);
// From the start of the process: every screen of the menu level, then every system dialog.
void TourMenu(Driver& driver, Album& album);
// Begins the story and watches the test bot play it until `last_step` is done.
void TourStory(Driver& driver, Album& album, const std::string& last_step);

}  // namespace sb
