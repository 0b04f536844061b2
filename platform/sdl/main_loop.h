#pragma once

namespace sb {

class Engine;
class SdlPlatform;

// Feeds the window's events to a started engine, updates it and draws it, until it is asked to quit. It runs
// no faster than the screen refreshes, and while the window is minimised the game stands still.
void RunMainLoop(Engine& engine, SdlPlatform& platform);

}  // namespace sb
