/*
 * Walks a node's subtree, turns the pictures it finds into requests of file and pixel count, and
 * hands the list to the display. Preloading and the readiness test build the list with the same
 * code, so for the same playheads they speak of the same pictures. Nothing is kept between calls.
 */
#include "engine/scene/preload.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/display.h"
#include "engine/scene/world.h"
#include "engine/video/video_frame.h"

namespace sb {
namespace {

constexpr int kVideoFramesAhead = 96;
constexpr int kVideoFramesBetweenLooks = 12;

using Pictures = std::vector<const PictureData*>;

void GatherVideo(const VideoData& video, const Playhead& playhead, Pictures& pictures) {
  // At least 1, because std::fmod by zero gives NaN.
  const auto last = static_cast<float>(std::max(video.clip.frames, 1));
  std::vector<VideoSprite> sprites;
  for (int ahead = 0; ahead <= kVideoFramesAhead; ahead += kVideoFramesBetweenLooks) {
    const float frame = playhead.frame + static_cast<float>(ahead);
    // In a clip of 100 frames at frame 60, the look 48 ahead lands on 108: a looping video wraps
    // to 8, another stays at 100.
    CollectVideoFrame(video, playhead.loop ? std::fmod(frame, last) : std::min(frame, last), sprites);
  }
  for (const VideoSprite& sprite : sprites) {
    // Also drops what nodes gathered earlier have already put in the list.
    if (std::ranges::find(pictures, sprite.picture) == pictures.end()) pictures.push_back(sprite.picture);
  }
}

void Gather(const Node& node, Pictures& pictures) {
  if (node.picture) pictures.push_back(node.picture);
  if (const VideoData* video = node.Video()) GatherVideo(*video, node.playhead, pictures);
  for (const Node* child : node.children) Gather(*child, pictures);
}

std::vector<PictureRequest> RequestsUnder(const Node& root) {
  Pictures pictures;
  Gather(root, pictures);
  std::vector<PictureRequest> requests;
  for (const PictureData* picture : pictures) {
    requests.push_back(
        {picture->file, static_cast<std::size_t>(picture->pixel_width) * picture->pixel_height});
  }
  return requests;
}

}  // namespace

void PreloadPictures(const World& world, const Node& root) {
  world.engine.platform.display.Preload(RequestsUnder(root));
}

bool ArePicturesReady(const World& world, const Node& root) {
  return world.engine.platform.display.ArePicturesReady(RequestsUnder(root));
}

}  // namespace sb
