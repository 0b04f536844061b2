/*
 * Builds the stock acts as values: the work sits in a body that runs later, when the act is
 * performed with a Stage, so the bodies capture their arguments by copy. A body given to Act
 * receives `next` and has to call it or hand it on, or the show stops there; one given to AtOnce
 * is an Effect and has no `next` to call. Beside the body go the References, the names of what the
 * act uses, and acts that wrap others pass on the names of those through NamesOf.
 */
#include "game/script/acts.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/core/level_module.h"
#include "game/hubs.h"
#include "game/script/row_check.h"

namespace sb::steps {
namespace {

constexpr char kStoryLevel[] = "level";
constexpr float kRevealSeconds = 0.5f;
// Faint rather than unseen at first: the thing is on screen from the moment it is shown.
constexpr float kRevealFrom = 0.2f;

Act AtOnce(Effect::Body body, References names = {}) { return Effect(std::move(body), std::move(names)); }

// An empty name means silence, so it gives no reference rather than one to a sound with no name.
References Sounded(const std::string& sound) {
  return sound.empty() ? References{} : References{{Ref::kSound, sound}};
}

References Joined(References names, const References& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

}  // namespace

Act Play(const std::string& animation, const std::string& clip, const std::string& sound) {
  return Act(
      [=](const Stage& stage, const Callback& next) { stage.ld.AnimPlay(animation, clip, next, sound); },
      Joined({{Ref::kAnimation, animation, clip}}, Sounded(sound)));
}

Act PlayBackwards(const std::string& animation) {
  return Act([=](const Stage& stage, const Callback& next) { stage.ld.Anim.Reverse(animation, next); },
             {{Ref::kAnimation, animation}});
}

// The reference counts as showing the object only if the fade ends above 0: a fade to 0.5 does, a
// fade to 0 does not.
Act Fade(const std::string& object, float alpha, float seconds, Ease ease) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        stage.scene[object].AnimateTo(Prop::kAlpha, alpha, seconds, ease);
        // A timer ends even if the object is deleted or its zone stands still, so the show always goes on.
        stage.ld.StartTimer(seconds, next);
      },
      {{.kind = Ref::kObject, .name = object, .shows = alpha > 0}});
}

Act Wait(float seconds) {
  return Act([=](const Stage& stage, const Callback& next) { stage.ld.StartTimer(seconds, next); });
}

Act Film(const std::string& video, const std::string& place, const std::string& sound) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        stage.scene[video].SetVisible(true);
        stage.ld.Anim.PlayVid(video, place,
                              [stage, video, next] {
                                stage.scene[video].Detach();
                                next();
                              },
                              {.sound = sound});
      },
      Joined({{Ref::kVideo, video}}, Sounded(sound)));
}

// A missing voice is silence by design, so only the video and its sound are named.
Act CutScene(const std::string& video, const std::string& sound, const std::string& voice,
             const Acts& closing) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        // Shared by the skip, the video's end and the delayed start below. Whichever of the first
        // two comes first sets it, so the closing acts and `next` run once, and a skip before the
        // timer fires keeps the video and its sounds from starting at all.
        const auto ended = std::make_shared<bool>(false);
        const Callback end = [stage, next, ended, closing] {
          if (std::exchange(*ended, true)) return;
          Perform(stage, closing, [stage, next] {
            stage.interface.DialogVideoHide();
            next();
          });
        };
        stage.interface.DialogVideoShow(video, {.block_input = true, .skip_func = end});
        stage.ld.StartTimer(0, [=] {
          if (*ended) return;
          stage.scene[video].PlayVideo(end);
          if (!sound.empty()) stage.ld.SoundVid(sound);
          if (!voice.empty()) stage.ld.SoundVoice(voice);
        });
      },
      Joined(Joined({{Ref::kVideo, video}}, Sounded(sound)), NamesOf(closing)));
}

Act Locked(const Acts& acts) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        // The lock comes off only when the last of the acts has reached its `next`, so an act that
        // never does would hold it. It comes off before the outer `next`, so what follows starts
        // without this lock.
        stage.common_impl.Lock(true);
        Perform(stage, acts, [stage, next] {
          stage.common_impl.Lock(false);
          next();
        });
      },
      NamesOf(acts));
}

Act Meanwhile(const Acts& acts) {
  // Perform gets no callback here, so nothing learns when these acts end. A later act must not
  // count on their having finished.
  return AtOnce([=](const Stage& stage) { Perform(stage, acts); }, NamesOf(acts));
}

Act Reveal(const std::string& object) {
  return AtOnce(
      [=](const Stage& stage) {
        const Obj thing = stage.scene[object];
        if (!thing.IsShown()) return;
        // The thing's own alpha is read first, as the value to come back to: one that stands at
        // 0.8 starts at 0.2 * 0.8 = 0.16 and fades up to 0.8, not to 1.
        const float alpha = thing.Alpha();
        thing.SetAlpha(kRevealFrom * alpha).AnimateTo(Prop::kAlpha, alpha, kRevealSeconds, Ease::kOut);
        stage.ld.FxBlickAnmObj(object);
      },
      {{.kind = Ref::kObject, .name = object, .shows = true}});
}

Act Sound(const std::string& sound) {
  return AtOnce([=](const Stage& stage) { stage.ld.SoundSfx(sound); }, Sounded(sound));
}

Act SpokenLine(const std::string& sound) {
  return AtOnce([=](const Stage& stage) { stage.ld.SoundSfx(sound); });
}

Act Remark(const std::string& text) {
  return AtOnce([=](const Stage& stage) { stage.ld.ShowBbt(text); }, {RemarkText(text)});
}

Act EndRemark() {
  return AtOnce([](const Stage& stage) { stage.interface.BBTHide(); });
}

Act NeedReaction(const std::string& animation, const std::string& clip, const std::string& remark,
                 const std::string& sound) {
  References names = {RemarkText(remark)};
  // Without an animation only the remark is named, since neither clip nor sound comes then.
  if (!animation.empty()) names = Joined(Joined(names, {{Ref::kAnimation, animation, clip}}), Sounded(sound));
  return AtOnce([=](const Stage& stage) { stage.ld.Anim.Need(animation, clip, remark, sound); },
                std::move(names));
}

Act CloseZone() {
  return AtOnce([](const Stage& stage) { stage.ld.CloseSubRoom(); });
}

Act Tutorial(const std::string& name) {
  return AtOnce([=](const Stage& stage) {
    // The prefix is added here, so callers pass the bare name. In a chapter with no module under
    // kStoryLevel nothing happens.
    if (auto* story = stage.modules.Find<LevelModule>(kStoryLevel)) story->OfferTutorial("tutorial_" + name);
  });
}

Act Run(const std::string& action) {
  return AtOnce(
      [=](const Stage& stage) {
        // When RunAction answers false the name is logged as missing, and the show goes on all the
        // same.
        if (!stage.owner.RunAction(action)) stage.engine.log.ReportMissing(Missing::kAction, action);
      },
      {{Ref::kAction, action}});
}

Act CatchUp(const Names& triggers, const std::string& step) {
  // The outer test asks for the triggers, the inner one for the step itself, whose empty middle
  // list means that a step already done runs nothing. With trigger a done and step b not, b runs;
  // with both done, or with a not done, it does not.
  return If(triggers, {If({step}, {}, {Run(step)})});
}

// Some actions that a step runs are no steps of the chapter (a hand-over's collection): those are left alone.
Act CatchUpChained(const std::string& runner, const std::string& action) {
  const Act catch_up = CatchUp({runner}, action);
  return Act([=](const Stage& stage, const Callback& next) {
    // Which actions are steps is known only from the stage's game, so this is tested as the act
    // runs, and an action that is no step goes straight to `next`.
    const std::vector<std::string>& steps = stage.game.progress_names;
    if (std::ranges::find(steps, action) == steps.end()) return next();
    catch_up(stage, next);
  });
}

Act If(const Names& steps_done, const Acts& acts, const Acts& otherwise) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        // Tested when the show reaches this act, not when the act is built, so progress made in
        // between counts.
        Perform(stage, stage.ld.CheckRequirements(steps_done) ? acts : otherwise, next);
      },
      Tested(steps_done, Joined(Once(steps_done, NamesOf(acts)), NamesOf(otherwise))));
}

Act IfLast(const Names& group, const Acts& acts) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        // With the group a, b, c and only c left to do, the acts run; with b and c left, Perform
        // gets an empty list, along with the same `next`.
        Perform(stage, stage.ld.CheckRequirementsLast(group) ? acts : Acts{}, next);
      },
      Tested(group, Once(group, NamesOf(acts))));
}

}  // namespace sb::steps
