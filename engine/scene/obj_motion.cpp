// Obj: keyframe animation, clips, videos, timers and particles.

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/animation/playback.h"
#include "engine/scene/obj.h"
#include "engine/scene/world.h"

namespace sb {

const Obj& Obj::Animate(Channel channel, Keys keys, Callback on_end) const {
  return AnimateWith(channel, std::move(keys), {.on_end = std::move(on_end)});
}

const Obj& Obj::AnimateLoop(Channel channel, Keys keys) const {
  return AnimateWith(channel, std::move(keys), {.loop = true});
}

// The start value is read now, at the call, and becomes part of the keys. The animation therefore
// starts there even if it replaces one that is still running.
const Obj& Obj::AnimateTo(Prop prop, float target, float seconds, Ease ease, Callback on_end) const {
  return Animate(prop, Tween(Number(prop), target, seconds, ease), std::move(on_end));
}

const Obj& Obj::AnimateWith(Channel channel, Keys keys, Playback playback) const {
  if (Node* node = Require()) {
    // Must come before the new track is added, since it removes whatever drives this channel and
    // would take the new one too.
    StopAnimation(channel);
    node->tracks.emplace_back(*world_, *node, channel, std::move(keys), std::move(playback));
    world_->ticker.Wake(*node);
  }
  return *this;
}

const Obj& Obj::StopAnimation(Channel channel) const {
  if (Node* node = Find())
    std::erase_if(node->tracks, [channel](const Track& track) { return track.Drives(channel); });
  return *this;
}

const Obj& Obj::StopAnimations() const {
  if (Node* node = Find()) node->tracks.clear();
  return *this;
}

bool Obj::IsAnimating(Channel channel) const {
  const Node* node = Find();
  return node &&
         std::ranges::any_of(node->tracks, [channel](const Track& track) { return track.Drives(channel); });
}

const Obj& Obj::PlayClip(const std::string& clip, Callback on_end) const {
  Node* node = Require();
  if (node && SelectClip(*world_, *node, clip)) {
    // A keyframe track on kFrame would otherwise go on writing the same frame that the playhead
    // advances.
    StopAnimation(Prop::kFrame);
    SetFrame(*node, 0);
    // A caller that waits for the end gets one, even from a clip that loops by itself.
    node->playhead.loop = node->playhead.clip->loop && !on_end;
    // This moves on_end away, so the loop flag, which depends on whether there is a callback, has
    // to be settled before it.
    StartPlayhead(*world_, *node, std::move(on_end));
  } else {
    // Deferring keeps the callback from running inside this call, so the caller can finish its own
    // set-up first, as with a clip that really plays.
    world_->ticker.Defer(std::move(on_end));
  }
  return *this;
}

// The flag is set after PlayClip, which would overwrite it with the clip's own setting.
const Obj& Obj::LoopClip(const std::string& clip) const { return PlayClip(clip).Set(Prop::kLoop, true); }

const Obj& Obj::PoseClip(const std::string& clip, float frame) const {
  if (Node* node = Require(); node && SelectClip(*world_, *node, clip)) {
    // Drops the end callback of whatever played before, so that holding a pose does not set it
    // off.
    Stop();
    SetFrame(*node, frame);
  }
  return *this;
}

std::vector<std::string> Obj::Clips() const {
  std::vector<std::string> names;
  if (const Node* node = Find(); node && node->data) {
    for (const ClipData& clip : node->data->clips) names.push_back(clip.name);
  }
  return names;
}

float Obj::ClipFrames(const std::string& clip) const {
  const Node* node = Find();
  // A video has a single run of frames, so the clip name is ignored.
  if (node && node->Video()) return LastFrame(*node);
  const ClipData* found = node && node->data ? FindClip(node->data->clips, clip) : nullptr;
  return found ? static_cast<float>(found->frames) : 0;
}

const Obj& Obj::PlayVideo(Callback on_end) const {
  Node* node = Require();
  if (node && node->Video()) {
    if (node->playhead.frame >= LastFrame(*node)) SetFrame(*node, 0);
    StartPlayhead(*world_, *node, std::move(on_end));
  } else {
    // Only for an object that exists but has no video; Require has already dealt with a missing
    // one.
    if (node) world_->engine.log.ReportMissing(Missing::kClip, name_);
    world_->ticker.Defer(std::move(on_end));
  }
  return *this;
}

// A missing object drops on_end, whereas PlayClip and PlayVideo defer it.
const Obj& Obj::StartTimer(float seconds, Callback on_end) const {
  if (Node* node = Require()) {
    node->playhead.time = seconds;
    StartPlayhead(*world_, *node, std::move(on_end));
  }
  return *this;
}

const Obj& Obj::SetEndCallback(Callback on_end) const {
  if (Node* node = Require()) node->playhead.on_end = std::move(on_end);
  return *this;
}

const Obj& Obj::Stop() const {
  Node* node = Find();
  if (!node) return *this;
  if (node->particles) node->particles->Stop();
  if (node->Video()) SetFrame(*node, 0);
  node->playhead.playing = false;
  // A playhead may have run out in this update with its callback still due; clearing both the mark
  // and the callback cancels that too. A clip keeps its current frame and a timer its remaining
  // time.
  node->playhead.ended = false;
  node->playhead.on_end = {};
  return *this;
}

const Obj& Obj::RestartParticles() const {
  if (Node* node = Require(); node && node->particles) {
    node->particles->Restart();
    world_->ticker.Wake(*node);
  }
  return *this;
}

}  // namespace sb
