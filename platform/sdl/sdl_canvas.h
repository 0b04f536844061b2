#pragma once

#include <SDL.h>

#include "platform/media/canvas.h"

namespace sb {

// A canvas on the renderer's own output. Where the renderer cannot blend as a canvas must (a machine with no
// graphics driver at all), it is one that draws in memory and copies each frame over.
std::unique_ptr<Canvas> MakeSdlCanvas(SDL_Renderer* renderer);

}  // namespace sb
