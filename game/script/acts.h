#pragma once

#include <string>

#include "engine/animation/keys.h"
#include "game/script/stage.h"

// The stock acts: what a step shows while it happens, and what follows it. An empty sound is silence.
namespace sb::steps {

// These hold the show until they end.
Act Play(const std::string& animation, const std::string& clip, const std::string& sound = "");
Act PlayBackwards(const std::string& animation);
Act Fade(const std::string& object, float alpha, float seconds, Ease ease = Ease::kLinear);
Act Wait(float seconds);  // 0 is one frame.
// A film played in a place, over what it shows (a zone's "zz_<zone>"), with its sound. It leaves the place as
// it ends, so that what follows, and a rebuilt game, show the still picture that the step leaves.
Act Film(const std::string& video, const std::string& place, const std::string& sound = "");
// In the video dialog, which the player may skip. `closing` runs as the film ends or is skipped, while its
// dialog is still up; the dialog is closing when the next act runs.
Act CutScene(const std::string& video, const std::string& sound, const std::string& voice = "",
             const Acts& closing = {});
// Holds the general lock over acts that are not in a step's own show, which has it already.
Act Locked(const Acts& acts);
// Runs the acts beside the rest of the show.
Act Meanwhile(const Acts& acts);

// A thing that has just been shown fades in under a glint, so that the player sees it arrive; the show goes
// on at once. A saved game shows it as it stands.
Act Reveal(const std::string& object);

Act Sound(const std::string& sound);
// A line of speech played as an effect. Speech is text only, so the line has no file, and no row asks for
// one.
Act SpokenLine(const std::string& sound);
Act Remark(const std::string& text);  // "need_key" shows "bbt_need_key".
// Puts away the remark on the bar, for a remark that a recording speaks and that ends as the recording does.
Act EndRemark();
// A press on a drop place without its item: the animation's hint clip with its sound under the lock, then the
// remark. Without an animation only the remark comes, a frame later.
Act NeedReaction(const std::string& animation, const std::string& clip, const std::string& remark,
                 const std::string& sound);
Act CloseZone();
// Lets the story's tutorial "tutorial_<name>" show, if its own conditions hold.
Act Tutorial(const std::string& name);

// Calls another action of the same module, as if the player had: a chained step.
Act Run(const std::string& action);
// Runs a chained step that leaving or quitting cut short: one that is not done though its triggers are.
Act CatchUp(const Names& triggers, const std::string& step);
// The same for an action that `runner` runs as it ends, when that action is a step of the chapter.
Act CatchUpChained(const std::string& runner, const std::string& action);

Act If(const Names& steps_done, const Acts& acts, const Acts& otherwise = {});
// When exactly one of the group is not done, which in a step's own show is that step.
Act IfLast(const Names& group, const Acts& acts);

}  // namespace sb::steps
