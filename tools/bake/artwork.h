#pragma once

#include <optional>
#include <vector>

#include "tools/bake/svg_file.h"

namespace sb::bake {

// A stretch of what lies inside an object, in painting order: plain artwork, then the child object
// that interrupts it (none after the last stretch).
struct Stretch {
  std::vector<Element> artwork;
  std::optional<Element> object;
};

// Looks through plain groups, and leaves out what paints nothing. Never empty. An object that is a
// single shape is its own artwork.
std::vector<Stretch> SplitContents(const Element& element);

// The elements with `data-res` that are no part of a scene: all of them in a library file, else those in
// <defs>.
std::vector<Element> FindExports(const Element& element, bool exporting);

}  // namespace sb::bake
