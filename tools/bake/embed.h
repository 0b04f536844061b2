#pragma once

#include <string>

#include "tools/bake/svg_file.h"

namespace sb::bake {

// The text of a file with a copy of every library drawing it uses, so that a vector editor can show it.
// The copies stand in one <defs> that the bake ignores; the rest of the text is untouched.
std::string EmbedArt(const std::string& name, const std::string& text, const ArtLibrary& library);

std::string StripArt(std::string text);

}  // namespace sb::bake
