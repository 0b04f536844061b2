/*
 * Turns a cut-scene and a frame number into a flat list of pictures to draw. For each part the
 * clip, then the idle motion, then the visibility flag settle a pose, which is combined with its
 * parent's placement. A part with particles gives one picture for each particle instead of one for
 * itself.
 */
#include "engine/video/video_frame.h"

#include "engine/animation/clip.h"
#include "engine/particles/particle_system.h"

namespace sb {
namespace {

// What a child at `pose` inherits from `parent`, plus its own pose.
VideoSprite Place(VideoSprite parent, const Pose& pose) {
  // The parent's transform stands on the left, so the child's offset is turned and scaled with the
  // parent. Alphas multiply: 0.5 under 0.5 gives 0.25.
  parent.transform = parent.transform * Transform::Of(pose.pos, pose.scale, pose.angle);
  parent.color = parent.color * pose.color;
  parent.alpha *= pose.alpha;
  return parent;
}

void AddPicture(VideoSprite sprite, const ObjectData& part, std::vector<VideoSprite>& out) {
  sprite.picture = &*part.picture;
  sprite.transform = sprite.transform * Transform::Of(part.picture->offset + part.draw_offset, {1, 1}, 0);
  sprite.additive = part.additive || (part.particles && part.particles->additive);
  out.push_back(sprite);
}

}  // namespace

void CollectVideoFrame(const VideoData& video, float frame, std::vector<VideoSprite>& out) {
  const double seconds = frame / kClipFramesPerSecond;
  std::vector<VideoSprite> placed;
  placed.reserve(video.parts.size());
  std::vector<Particle> particles;
  for (const ObjectData& part : video.parts) {
    Pose pose = part.pose;
    if (const ClipPart* tracks = FindClipPart(video.clip, part.tag)) ApplyClipPart(*tracks, frame, pose);
    if (part.idle) pose = ApplyIdle(*part.idle, seconds, pose);
    if (!part.visible) pose.alpha = 0;
    // Reads the parent by index, so a parent must come before its children in `parts`; a negative
    // index marks a root.
    const VideoSprite here = Place(part.parent < 0 ? VideoSprite{} : placed[part.parent], pose);
    // Stored before the skip below, so that indices stay in step with `parts` and children of a
    // hidden part inherit its zero alpha.
    placed.push_back(here);
    if (!part.picture || here.alpha <= 0) continue;

    if (!part.particles) {
      AddPicture(here, part, out);
      continue;
    }
    particles.clear();
    // The seed is the part's index plus one, the same at every frame, so a part's particles do not
    // change their seed as the video moves on.
    SampleParticles(*part.particles, {.seed = static_cast<std::uint32_t>(placed.size())}, seconds, particles);
    for (const Particle& particle : particles) AddPicture(Place(here, particle.pose), part, out);
  }
}

std::string_view SubtitleAt(const VideoData& video, float frame) {
  for (const SubtitleCue& cue : video.subtitles) {
    // The end is exclusive: a cue from 10 to 20 shows at 19.5 but not at 20. Where cues overlap,
    // the first listed wins.
    if (frame >= static_cast<float>(cue.first_frame) && frame < static_cast<float>(cue.last_frame))
      return cue.text_id;
  }
  return {};
}

}  // namespace sb
