#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "tools/playtest/driver.h"

namespace sb {

// The commands that need to know the game's menus and its walkthrough. One that is left empty fails.
struct StoryCommands {
  // Makes a player in casual mode, starts the main story, or the chapter that `chapter` names, and waits
  // until its first room shows.
  std::function<void(Driver&, const std::string& chapter)> begin;
  std::function<void(Driver&, const std::string& step)> play_to;
  // From a fresh start of the process back into the saved story. Optional.
  std::function<void(Driver&)> resume;
};

// Runs one command a line (see README.md) and answers each with a line of JSON. True when all succeeded.
bool RunCommands(Driver& driver, const StoryCommands& story, std::istream& commands, std::ostream& answers);

}  // namespace sb
