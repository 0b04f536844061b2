/*
 * Moves a node's playhead and poses the node's children to match. `AdvancePlayhead` does one time
 * step: a timer counts its time down, while anything else moves its frame and passes through
 * `SetFrame`, which clamps it and hands it to `PoseParts`. Reaching the end merely sets `ended`;
 * the ticker reads that flag later and runs the callback. `SetPlaying` clears the flag, so
 * starting or stopping a node cancels an end that has not been reported yet.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip.h"
#include "engine/scene/preload.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

// Looks the parts up anew on every frame, because scripts attach and retag them while a clip plays.
void PoseParts(const Node& holder, const ClipData& clip, float frame) {
  // Goes down the whole subtree. A nested animation can itself be posed by its tag, but the walk
  // does not enter it.
  for (Node* child : holder.children) {
    const ClipPart* part = child->tag.empty() ? nullptr : FindClipPart(clip, child->tag);
    if (part) ApplyClipPart(*part, frame, child->pose);
    // The tags inside a nested animation are that animation's own.
    if (child->kind != ObjectKind::kAnimation) PoseParts(*child, clip, frame);
  }
}

void UseFirstClipIfNone(Node& node) {
  if (node.kind == ObjectKind::kAnimation && !node.playhead.clip && node.data && !node.data->clips.empty()) {
    node.playhead.clip = &node.data->clips.front();
  }
}

void End(Playhead& playhead) {
  playhead.playing = false;
  playhead.ended = true;
}

}  // namespace

// Asking for the current clip succeeds without rewinding it. An empty name that matches nothing
// fails without a log entry.
bool SelectClip(World& world, Node& node, const std::string& clip) {
  const ClipData* found = node.data ? FindClip(node.data->clips, clip) : nullptr;
  if (!found) {
    if (!clip.empty()) world.engine.log.ReportMissing(Missing::kClip, node.name + "/" + clip);
    return false;
  }
  if (found != node.playhead.clip) {
    // The clip has to be in place before `SetFrame`, which takes both its upper limit and the
    // parts to pose from it.
    node.playhead.clip = found;
    node.playhead.loop = found->loop;
    SetFrame(node, 0);
  }
  return true;
}

// The frame count itself is the last position, so a 60-frame clip runs from 0 to 60 and takes one
// second. Without a clip the result is 0, which pins the playhead there.
float LastFrame(const Node& node) {
  const ClipData* clip = node.Video() ? &node.Video()->clip : node.playhead.clip;
  return clip ? static_cast<float>(clip->frames) : 0;
}

void SetFrame(Node& node, float frame) {
  UseFirstClipIfNone(node);
  node.playhead.frame = std::clamp(frame, 0.f, LastFrame(node));
  if (node.playhead.clip) PoseParts(node, *node.playhead.clip, node.playhead.frame);
}

void SetPlaying(World& world, Node& node, bool playing) {
  if (node.particles) {
    playing ? node.particles->Start() : node.particles->Drain();
  } else if (node.kind == ObjectKind::kTimer || node.kind == ObjectKind::kAnimation ||
             node.kind == ObjectKind::kVideo) {
    if (playing) UseFirstClipIfNone(node);
    node.playhead.playing = playing;
    node.playhead.ended = false;
  }
  // The ticker drops nodes with nothing under way, so a started one has to be entered again.
  // Stopping needs no such step, as the ticker sorts it out on its next advance.
  if (playing) world.ticker.Wake(node);
}

void StartPlayhead(World& world, Node& node, Callback on_end) {
  // Replaces the callback of an earlier run, which is then not called.
  node.playhead.on_end = std::move(on_end);
  SetPlaying(world, node, true);
}

void AdvancePlayhead(const World& world, Node& node, float seconds) {
  Playhead& playhead = node.playhead;
  if (node.kind == ObjectKind::kTimer) {
    playhead.time -= seconds;
    if (playhead.time > kTimeTolerance) return;
    playhead.time = 0;
    End(playhead);
    return;
  }
  // Frames are sums of rounded float steps: 59.995 of 60 already counts as the end, rather than
  // costing another update.
  constexpr float kFrameTolerance = 0.01f;
  const float last = LastFrame(node);
  const float frame = playhead.frame + seconds * kClipFramesPerSecond;
  // True when this step leaves one preload interval for the next. If the interval were 30 frames,
  // going from 29.5 to 30.5 would raise the rounded value from 1 to 2; the first step from frame 0
  // raises it from 0 to 1 and so preloads too.
  if (node.Video() &&
      std::ceil(frame / kVideoPreloadFrames) > std::ceil(playhead.frame / kVideoPreloadFrames) &&
      world.IsOnScreenWith(node, &Node::visible)) {
    PreloadPictures(world, node);
  }
  if (playhead.loop) {
    // Keeps the overshoot: frame 65 of a 60-frame loop becomes 5. The frame moves on even when the
    // node is out of sight, so the loop is in step when it is seen again. A zero length is kept
    // away from `fmod`, which would give NaN.
    playhead.frame = last > 0 ? std::fmod(frame, last) : 0;
    // Idle loops run in every parked room; only those in sight need posing.
    if (world.IsOnScreenWith(node, &Node::visible)) SetFrame(node, playhead.frame);
  } else if (frame >= last - kFrameTolerance) {
    SetFrame(node, last);
    End(playhead);
  } else {
    SetFrame(node, frame);
  }
}

}  // namespace sb
