/*
 * Keeps the list of nodes that need time and carries each update from motion to callbacks. `Wake`
 * puts a node in `awake_`; `Advance` drops the still ones, moves frozen ones to `frozen_`, steps
 * the rest and collects in `due_` those with something to report. `CallBack` then empties `due_`
 * and runs the end callbacks, followed by the deferred ones. The two must alternate, because each
 * `Advance` replaces the deferred callbacks that `CallBack` has yet to run.
 */
#include "engine/animation/ticker.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/animation/playback.h"
#include "engine/scene/world.h"
#include "engine/video/video_frame.h"

namespace sb {
namespace {

// A subtitle still showing keeps a stopped video awake, so that its removal can be announced.
bool IsStill(const Node& node) {
  return node.tracks.empty() && !node.playhead.playing && node.playhead.subtitle.empty() &&
         (!node.particles || node.particles->IsFinished());
}

}  // namespace

// `ticking` stays true while the node is in `awake_` or `frozen_`, so it can't be listed twice.
// The shared pointer keeps it alive meanwhile.
void Ticker::Wake(Node& node) {
  if (!std::exchange(node.ticking, true)) awake_.push_back(node.shared_from_this());
}

void Ticker::Defer(Callback callback) {
  if (callback) deferred_.push_back(std::move(callback));
}

void Ticker::ThawIfDue() {
  const std::size_t detachments = world_.tree.Detachments();
  const bool has_moved = std::exchange(seen_detachments_, detachments) != detachments;
  // The exchange stands first so that the request is cleared even when a detachment alone would
  // cause the thaw.
  if (!std::exchange(is_recheck_due_, false) && !has_moved) return;
  // All of them go back, without a test; `Advance` puts aside again those that are still frozen.
  std::ranges::move(frozen_, std::back_inserter(awake_));
  frozen_.clear();
}

void Ticker::Advance(float seconds) {
  // Taking the list here means that what a callback defers waits for the next update, so callbacks
  // that keep deferring can't trap `CallBack` in a loop.
  due_deferred_ = std::exchange(deferred_, {});
  ThawIfDue();
  // The predicate also updates `ticking`, so that a dropped node can be woken again.
  std::erase_if(awake_,
                [](const auto& node) { return !(node->ticking = !node->deleted && !IsStill(*node)); });
  // By index, because animating `playing` can wake a node.
  for (std::size_t i = 0; i < awake_.size(); ++i) {
    // Refers to the node and not to its slot, so it stays valid when a wake makes `awake_` grow.
    Node& node = *awake_[i];
    if (world_.IsFrozen(node)) {
      if (node.playhead.subtitle.empty()) {
        // The move leaves a null in the slot, swept out after the loop; erasing here would shift
        // the indices.
        frozen_.push_back(std::move(awake_[i]));
      } else if (!node.playhead.playing) {
        due_.push_back(
            awake_[i]);  // A video that was stopped and parked still has to take its subtitle away.
      }
      continue;
    }
    for (Track& track : node.tracks) track.Advance(world_, node, seconds);
    if (node.playhead.playing) AdvancePlayhead(world_, node, seconds);
    if (node.particles)
      node.particles->Update(seconds, node.particles->recipe().trail ? node.FieldPos() : Vec2{});
    // A video is always due, because its subtitle may change on any frame.
    if (node.playhead.ended || node.Video() || std::ranges::any_of(node.tracks, &Track::IsFinished)) {
      due_.push_back(awake_[i]);
    }
  }
  std::erase(awake_, nullptr);
}

void Ticker::CallBack() {
  auto due = std::exchange(due_, {});
  std::ranges::sort(due, {}, [](const auto& node) { return node->serial; });
  for (const auto& node : due) CallBack(*node);
  for (const Callback& callback : std::exchange(due_deferred_, {})) Run(callback);
}

void Ticker::CallBack(Node& node) {
  if (node.Video()) AnnounceSubtitle(node);
  // Searches afresh after each callback, which may add or remove tracks or delete the node.
  while (!node.deleted) {
    const auto finished = std::ranges::find_if(node.tracks, &Track::IsFinished);
    if (finished == node.tracks.end()) break;
    // Taken before the erase destroys the track, and run after it, so the callback sees the node
    // without the finished track.
    const Callback on_end = finished->TakeEndCallback();
    node.tracks.erase(finished);
    Run(on_end);
  }
  // Cleared before the callback runs, so that an end set by the callback itself is not wiped.
  if (node.deleted || !std::exchange(node.playhead.ended, false)) return;
  if (node.kind != ObjectKind::kTimer) {
    Run(std::exchange(node.playhead.on_end, {}));
  } else if (node.playhead.on_end) {
    // Runs a copy, since the callback may replace the stored one while it is running.
    Run(Callback(node.playhead.on_end));  // A timer keeps its callback, since scripts wind it up again.
  } else {
    world_.input.Deliver(node, Event::kSubmit);
  }
}

void Ticker::AnnounceSubtitle(Node& node) {
  const bool running = node.playhead.playing && !node.deleted;
  const std::string_view subtitle = running ? SubtitleAt(*node.Video(), node.playhead.frame) : "";
  if (subtitle == node.playhead.subtitle) return;
  node.playhead.subtitle = subtitle;
  Run([&] { world_.engine.bus.Send(Event_Video_Subtitle{node.name, node.playhead.subtitle}); });
}

void Ticker::Run(const Callback& callback) {
  // Once a level switch is pending, the callbacks left in this update are skipped.
  if (!world_.engine.IsLevelSwitchPending()) world_.engine.Guard(callback);
}

}  // namespace sb
