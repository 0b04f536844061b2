#pragma once

// Reading clips. A pose is a pure function of a clip and a frame; whoever plays one keeps the frame.

#include <span>
#include <string_view>

#include "engine/assets/scene_data.h"

namespace sb {

const ClipData* FindClip(std::span<const ClipData> clips, std::string_view name);
const ClipPart* FindClipPart(const ClipData& clip, std::string_view tag);

float& PoseChannel(Pose& pose, ClipChannel channel);

// Frames may be fractional. Beyond its keys a track holds the nearest one's value.
float SampleTrack(const ClipTrack& track, float frame);

// Writes the channels that `part` drives and leaves the others alone.
void ApplyClipPart(const ClipPart& part, float frame, Pose& pose);

// `pose` as it is drawn at `seconds` on any steady clock, with an object's idle loop laid over it.
// The object itself keeps its own values, so an idle loop costs nothing while it is out of sight.
Pose ApplyIdle(const ClipData& idle, double seconds, Pose pose);

}  // namespace sb
