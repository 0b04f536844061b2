#pragma once

#include <string>

// Ways into the story that go round the menus, for tools and tests. Each ends in a level switch.
namespace sb {

struct Context;

// Starts the main story afresh, in casual mode, for this player, who is added if need be.
void BeginStory(const Context& level, const std::string& player);
// Goes on with the current player's walkthrough. False, doing nothing, when there is none.
bool ResumeStory(const Context& level);

}  // namespace sb
