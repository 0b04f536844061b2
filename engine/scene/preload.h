#pragma once

namespace sb {

struct Node;
struct World;

// How often a playing video asks for more.
inline constexpr float kVideoPreloadFrames = 30;

// Asks the display for the pictures of a node and all under it, shown or not. Of a video it asks only for
// those of its next seconds, since a whole cut-scene would not fit in memory.
void PreloadPictures(const World& world, const Node& root);
// Whether the display has all that `PreloadPictures` asks for, so that the node can show without a frame
// waiting for a decoder.
bool ArePicturesReady(const World& world, const Node& root);

}  // namespace sb
