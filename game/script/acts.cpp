#include "game/script/acts.h"

#include <memory>
#include <utility>

#include "game/core/level_module.h"
#include "game/hubs.h"

namespace sb::steps {
namespace {

constexpr char kStoryLevel[] = "level";

Act AtOnce(Effect::Body body) { return Effect(std::move(body)); }

}  // namespace

Act Play(const std::string& animation, const std::string& clip, const std::string& sound) {
  return Act(
      [=](const Stage& stage, const Callback& next) { stage.ld.AnimPlay(animation, clip, next, sound); });
}

Act PlayBackwards(const std::string& animation) {
  return Act([=](const Stage& stage, const Callback& next) { stage.ld.Anim.Reverse(animation, next); });
}

Act Fade(const std::string& object, float alpha, float seconds, Ease ease) {
  return Act([=](const Stage& stage, const Callback& next) {
    stage.scene[object].AnimateTo(Prop::kAlpha, alpha, seconds, ease);
    // A timer ends even if the object is deleted or its zone stands still, so the show always goes on.
    stage.ld.StartTimer(seconds, next);
  });
}

Act Wait(float seconds) {
  return Act([=](const Stage& stage, const Callback& next) { stage.ld.StartTimer(seconds, next); });
}

Act CutScene(const std::string& video, const std::string& sound, const std::string& voice) {
  return Act([=](const Stage& stage, const Callback& next) {
    const auto ended = std::make_shared<bool>(false);
    const Callback end = [stage, next, ended] {
      if (std::exchange(*ended, true)) return;
      stage.interface.DialogVideoHide();
      next();
    };
    stage.interface.DialogVideoShow(video, {.block_input = true, .skip_func = end});
    stage.ld.StartTimer(0, [=] {
      if (*ended) return;
      stage.scene[video].PlayVideo(end);
      if (!sound.empty()) stage.ld.SoundVid(sound);
      if (!voice.empty()) stage.ld.SoundVoice(voice);
    });
  });
}

Act Locked(const Acts& acts) {
  return Act([=](const Stage& stage, const Callback& next) {
    stage.common_impl.Lock(true);
    Perform(stage, acts, [stage, next] {
      stage.common_impl.Lock(false);
      next();
    });
  });
}

Act Meanwhile(const Acts& acts) {
  return AtOnce([=](const Stage& stage) { Perform(stage, acts); });
}

Act Sound(const std::string& sound) {
  return AtOnce([=](const Stage& stage) { stage.ld.SoundSfx(sound); });
}

Act Remark(const std::string& text) {
  return AtOnce([=](const Stage& stage) { stage.ld.ShowBbt(text); });
}

Act CloseZone() {
  return AtOnce([](const Stage& stage) { stage.ld.CloseSubRoom(); });
}

Act Tutorial(const std::string& name) {
  return AtOnce([=](const Stage& stage) {
    if (auto* story = stage.modules.Find<LevelModule>(kStoryLevel)) story->OfferTutorial("tutorial_" + name);
  });
}

Act Run(const std::string& action) {
  return AtOnce([=](const Stage& stage) {
    if (!stage.owner.RunAction(action)) stage.engine.log.ReportMissing(Missing::kAction, action);
  });
}

Act CatchUp(const Names& triggers, const std::string& step) {
  return If(triggers, {If({step}, {}, {Run(step)})});
}

Act If(const Names& steps_done, const Acts& acts, const Acts& otherwise) {
  return Act([=](const Stage& stage, const Callback& next) {
    Perform(stage, stage.ld.CheckRequirements(steps_done) ? acts : otherwise, next);
  });
}

Act IfLast(const Names& group, const Acts& acts) {
  return Act([=](const Stage& stage, const Callback& next) {
    Perform(stage, stage.ld.CheckRequirementsLast(group) ? acts : Acts{}, next);
  });
}

}  // namespace sb::steps
