#pragma once

#include <string>

#include "engine/base/callback.h"

// Moving the playhead of a timer, an animation object or a video.
namespace sb {

struct Node;
struct World;

// Poses the node on the clip's first frame, unless that clip is current. False when it has no such clip.
bool SelectClip(World& world, Node& node, const std::string& clip);
float LastFrame(const Node& node);
void SetFrame(Node& node, float frame);
void SetPlaying(World& world, Node& node, bool playing);
void StartPlayhead(World& world, Node& node, Callback on_end);
void AdvancePlayhead(const World& world, Node& node, float seconds);

}  // namespace sb
