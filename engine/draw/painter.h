#pragma once

namespace sb {

struct DrawList;
struct World;

// Appends what is on screen to `list`, back to front. Hidden and detached subtrees are never visited.
void Paint(const World& world, DrawList& list);

}  // namespace sb
