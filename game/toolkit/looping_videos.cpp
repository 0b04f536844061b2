/*
 * Keeps scene videos looping while their place is open, with a random wait between plays.
 * Declarations are stored in VidStaticList, and a separate wiring step hooks them to place events
 * that pause, resume or reset them. A play draws a variant, starts its sounds and, when the video
 * ends, runs a wait that calls the play again, so the loop feeds itself until its condition fails
 * or the wait is stopped. The operations share `now` and `in_play`, which tell which object is
 * current and whether to resume it or start afresh.
 */
#include "game/toolkit/looping_videos.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kHundredths = 100;
constexpr float kResetFade = 0.25;
// The wait between two plays holds this property still, so it stops with the video's place.
constexpr Prop kWaitChannel = Prop::kAng;

// Before the first play no variant is chosen, and the first name stands for the video.
const std::string& CurrentName(const LoopingVideo& video) {
  return video.videos.names.at(video.now.value_or(0));
}

// A single sound serves all variants; otherwise the variant's index picks, so index 2 takes the
// third sound. An index past the end, or an empty list, gives silence.
std::string CurrentSound(const LoopingVideo& video) {
  const std::vector<std::string>& sounds = video.options.sfx;
  const std::size_t index = sounds.size() == 1 ? 0 : video.now.value_or(0);
  return index < sounds.size() ? sounds[index] : "";
}

// The list must not be empty, or the range would run from 0 to -1.
std::size_t DrawIndex(Random& random, const std::vector<std::string>& list) {
  return random.Int(0, static_cast<int>(list.size()) - 1);
}

// A parent remembered by a detach wins and is used up here. Without one, variants go to their root
// and a single video stays where it is.
void PutInScene(LoopingVideo& video, const Scene& scene) {
  std::string parent = std::exchange(video.root_last, "");
  if (parent.empty() && video.videos.has_variants) parent = video.options.root;
  if (!parent.empty()) scene[CurrentName(video)].AttachTo(parent);
}

void SetPaused(const LoopingVideo& video, bool paused, const Scene& scene, Ld& ld) {
  for (const std::string& sound : {CurrentSound(video), video.sfx_rnd_now}) {
    if (!sound.empty()) ld.SoundSfxPause(sound, paused);
  }
  scene[CurrentName(video)].SetPlaying(!paused);
}

}  // namespace

VideoSet::VideoSet(std::vector<std::string> variants) : names(std::move(variants)), has_variants(true) {}

LoopingVideo* LoopingVideos::FindLoopingVideo(const VideoSet& video, const StepCondition& condition) {
  // The list of names is the key, so callers must pass the same names in the same order as the
  // declaration.
  const auto found = VidStaticList.find(video.names);
  return found != VidStaticList.end() && condition.Holds(ld) ? &found->second : nullptr;
}

void LoopingVideos::VidStaticInit(const VideoSet& video, LoopingVideoOptions options) {
  if (options.root.empty() && !options.owners.empty()) options.root = options.owners.front();
  VidStaticList.insert_or_assign(video.names, LoopingVideo{.videos = video, .options = std::move(options)});
}

void LoopingVideos::VidStaticInitAll() {
  for (const auto& [names, video] : VidStaticList)
    VidStaticInitNow(video.videos, video.options.owners, video.options.condition);
}

void LoopingVideos::VidStaticInitNow(const VideoSet& video, std::vector<std::string> owners,
                                     const StepCondition& condition) {
  LoopingVideo* declared = FindLoopingVideo(video);
  if (!declared || owners.empty() || condition.IsOver(ld)) return;

  const std::string home = owners.front();
  if (owners.size() == 1 && !home.starts_with("zz_") && !home.starts_with("inv_complex_")) {
    for (const std::string& place : ld.smart_hint_connections.LinksOf(home)) {
      if (place.starts_with("zz_")) owners.push_back(place);
    }
  }
  declared->options.owners = owners;

  if (video.has_variants && condition.HasBegun(ld)) {
    // The captured pointer relies on std::map entries staying in place; declaring the video again
    // reuses the entry, but erasing it would leave the pointer dangling.
    ld.ZRMeventAdd(PlaceEvent::kPreOpenBefore, home, [this, declared] {
      if (!declared->now) PutInScene(*declared, scene);
    });
  }
  const Callback pause = [=, this] { VidStaticPause(video, condition); };
  const Callback resume = [=, this] { VidStaticContinue(video, condition); };
  ld.ZRMeventAdd(PlaceEvent::kPreOpenBefore, home, [=, this] { VidStaticCheckDraw(video, condition); });
  ld.ZRMeventAdd(PlaceEvent::kOpenBefore, home, resume);
  ld.ZRMeventAdd(PlaceEvent::kPreCloseBefore, home, pause);
  // Index 0 is the place itself. For the zones the events are reversed: opening one pauses the
  // video and closing it resumes.
  for (std::size_t i = 1; i < owners.size(); ++i) {
    ld.ZRMeventAdd(PlaceEvent::kPreOpenBefore, owners[i], pause);
    ld.ZRMeventAdd(PlaceEvent::kCloseBefore, owners[i], resume);
  }
}

void LoopingVideos::VidStaticPlay(const VideoSet& video, const StepCondition& condition, bool keep_variant) {
  LoopingVideo* loop = FindLoopingVideo(video, condition);
  if (!loop) return;
  const LoopingVideoOptions& options = loop->options;

  // The wait is ended along with the video, or a direct call would leave the older wait alive to
  // start another play later.
  const Obj previous = scene[CurrentName(*loop)].StopAnimation(kWaitChannel).Stop();
  // The first play takes variant 0. Later ones draw afresh, perhaps the same one again, unless the
  // caller keeps the variant.
  loop->now = loop->now && !keep_variant ? DrawIndex(engine.random, video.names) : loop->now.value_or(0);
  const Obj current = scene[CurrentName(*loop)].Stop();
  if (current.Name() != previous.Name()) previous.Detach();
  PutInScene(*loop, scene);

  if (!options.sfx_rnd.empty()) {
    loop->sfx_rnd_now = options.sfx_rnd[DrawIndex(engine.random, options.sfx_rnd)];
    ld.SoundSfx(loop->sfx_rnd_now, {.stream = true});
  }
  ld.SoundSfx(CurrentSound(*loop), {.fade = 0, .stream = true});

  // The draw is in whole hundredths: delays of 0.5 and 1.25 draw from 50 to 125, and 87 becomes
  // 0.87 seconds.
  const float wait = engine.random.Int(MathTable::Round(options.min_delay * kHundredths),
                                       MathTable::Round(options.max_delay * kHundredths)) /
                     kHundredths;
  loop->in_play = true;
  current.PlayVideo([=, this] {
    // Cleared before the wait, so that after a pause during the wait VidStaticContinue starts a
    // new play at once and does not try to unpause a finished video.
    loop->in_play = false;
    // Turning to the angle it already has changes nothing on screen, so the animation serves as a
    // timer.
    current.AnimateTo(kWaitChannel, current.Angle(), wait, Ease::kLinear,
                      [=, this] { VidStaticPlay(video, condition); });
  });
}

void LoopingVideos::VidStaticPause(const VideoSet& video, const StepCondition& condition) {
  const LoopingVideo* loop = FindLoopingVideo(video, condition);
  if (!loop) return;
  scene[CurrentName(*loop)].StopAnimation(kWaitChannel);
  SetPaused(*loop, true, scene, ld);
}

void LoopingVideos::VidStaticContinue(const VideoSet& video, const StepCondition& condition) {
  const LoopingVideo* loop = FindLoopingVideo(video, condition);
  if (!loop) return;
  if (loop->in_play) return SetPaused(*loop, false, scene, ld);
  VidStaticPlay(video, condition);
}

void LoopingVideos::VidStaticReset(const VideoSet& video, const StepCondition& condition) {
  LoopingVideo* loop = FindLoopingVideo(video, condition);
  if (!loop) return;
  ld.SoundSfxStop(CurrentSound(*loop), kResetFade);
  // Emptying the name keeps a later pause from touching a sound that was stopped.
  ld.SoundSfxStop(std::exchange(loop->sfx_rnd_now, ""), kResetFade);
  scene[CurrentName(*loop)].StopAnimation(kWaitChannel).Stop();
  loop->in_play = false;
}

void LoopingVideos::VidStaticCheckDraw(const VideoSet& video, const StepCondition& condition) {
  const LoopingVideo* loop = FindLoopingVideo(video, condition);
  if (!loop) return;
  const Obj current = scene[CurrentName(*loop)];
  // The reset clears `in_play`, so the opening that follows starts a new play instead of resuming
  // this one.
  if (current.Exists() && current.DrawSize().x < 1) VidStaticReset(video);
}

void LoopingVideos::VidStaticHide(const VideoSet& video, float seconds) {
  const LoopingVideo* loop = FindLoopingVideo(video);
  if (!loop) return;
  VidStaticPause(video);
  scene[CurrentName(*loop)].AnimateTo(Prop::kAlpha, 0, seconds, Ease::kIn);
}

void LoopingVideos::VidStaticShow(const VideoSet& video, float seconds, std::optional<float> start_alpha) {
  const LoopingVideo* loop = FindLoopingVideo(video);
  if (!loop) return;
  // Keeping the variant brings back the object that was faded out; a fresh draw could show
  // another.
  VidStaticPlay(video, {}, true);
  const Obj current = scene[CurrentName(*loop)];
  current.SetAlpha(start_alpha.value_or(current.Alpha())).AnimateTo(Prop::kAlpha, 1, seconds, Ease::kOut);
}

void LoopingVideos::VidStaticAttach(const VideoSet& video) {
  LoopingVideo* loop = FindLoopingVideo(video);
  if (!loop) return;
  PutInScene(*loop, scene);
  scene[CurrentName(*loop)].SetAlpha(1).Stop();
  loop->in_play = false;
}

void LoopingVideos::VidStaticDetach(const VideoSet& video) {
  LoopingVideo* loop = FindLoopingVideo(video);
  if (!loop) return;
  VidStaticReset(video);
  const Obj current = scene[CurrentName(*loop)];
  // The parent is noted before Detach removes it. A second detach finds none and must not
  // overwrite the one remembered.
  if (!current.Parent().empty()) loop->root_last = current.Parent();
  current.Detach();
}

}  // namespace sb
