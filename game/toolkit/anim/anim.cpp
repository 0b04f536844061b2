/*
 * Plays a clip and, when it ends, announces it to the event's handlers before the caller's own
 * callback runs.
 */
#include "game/toolkit/anim/anim.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

void Animations::AnimPlay(const std::string& animation, const std::string& clip, Callback on_end,
                          const std::string& sound) {
  if (animation.empty() && clip.empty()) return ld.StartTimer(0, std::move(on_end));

  ld.SoundSfx(sound);
  scene[animation].PlayClip(clip, [this, played = PlayedClip{animation, clip}, on_end = std::move(on_end)] {
    // The entry exists only during the event. It is cleared before `on_end`, which may start
    // another clip and must not see the old one.
    LastAnimPlayed = {played};
    cmn.CallEventHandler("ldAnimPlay_end");
    LastAnimPlayed.clear();
    Invoke(on_end);
  });
}

void Animations::AnimReverse(const std::string& animation, Callback on_end, const std::string& sound,
                             Ease ease) {
  Anim.Reverse(animation, std::move(on_end), sound, ease);
}

}  // namespace sb
