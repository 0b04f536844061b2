#pragma once

// Reading cut-scenes. A frame's look is a pure function of its number, so a video object keeps
// only that number and can be paused, rewound or shown at any frame.

#include <string_view>
#include <vector>

#include "engine/assets/scene_data.h"

namespace sb {

// One picture to draw, centred on the origin of `transform`, in the video object's coordinates.
struct VideoSprite {
  const PictureData* picture = nullptr;
  Transform transform;
  Color color;
  float alpha = 1;
  bool additive = false;
};

// Appends what the video shows at `frame` (0 to video.clip.frames, fractions allowed), back to front.
void CollectVideoFrame(const VideoData& video, float frame, std::vector<VideoSprite>& out);

// The text id of the subtitle due at `frame`; empty when there is none.
std::string_view SubtitleAt(const VideoData& video, float frame);

}  // namespace sb
