/*
 * Offers ready-made ways to play clips, run them backwards and prepare an animation's children for
 * them. `Need`, `Need_Simple` and, unless told otherwise, `PlayFromStatic` take the general lock
 * and release it in their end callback, so that callback has to run for the player to get control
 * back. The other methods take no lock themselves.
 */
#include "game/toolkit/anim/clips.h"

#include <cmath>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr std::string_view kSpritePrefix = "spr_";

std::string TagFor(const Obj& sprite) {
  const std::string tag = sprite.Get(Prop::kAnimTag).value_or("").Text();
  if (!tag.empty()) return tag;
  const std::string picture = sprite.Res();
  // Takes the file name from the path: "a/b/lamp" gives "lamp". Without a slash `rfind` answers
  // npos, and npos + 1 wraps to 0, so the whole name is kept.
  return picture.substr(picture.rfind('/') + 1);
}

// Clips set absolute values, so the node must take over the sprite's whole pose along with its tag.
void WrapInNode(const Obj& sprite, const Obj& node, const std::string& tag) {
  node.Set(Prop::kAnimTag, tag).SetZ(sprite.Z()).SetPos(sprite.Pos()).SetAngle(sprite.Angle());
  node.SetScale(sprite.Scale()).SetAlpha(sprite.Alpha());
  // The sprite is reset only after the node has copied its pose. Left as it was, its position,
  // angle, scale and alpha would be applied twice, once by the node and once by itself.
  sprite.AttachTo(node.Name()).Set(Prop::kAnimTag, "").SetPos({}).SetAngle(0).SetScale(1).SetAlpha(1);
}

}  // namespace

void AnimClips::Need(const std::string& animation, const std::string& clip, Reaction reaction,
                     const std::string& sound) {
  common_impl.Lock(true);
  const auto react = [this, reaction = std::move(reaction)] {
    if (const auto* function = std::get_if<Callback>(&reaction)) Invoke(*function);
    if (const auto* remark = std::get_if<std::string>(&reaction); remark && !remark->empty())
      common_impl.ShowBbt(*remark);
    // The reaction runs under the lock. One release ends the general lock however often it was
    // taken, so this also undoes a lock that the reaction took.
    common_impl.Lock(false);
  };
  ld.AnimPlay(animation, clip, react, sound);
}

void AnimClips::Need_Simple(const std::string& object, const std::string& text_id, const std::string& sound,
                            const NeedMovement& movement, Callback on_end) {
  // The default movement goes out and back in `T` seconds: a `value0` of 5 and a `dvalue` of 2
  // give 5, 3, 5. Keys given in `movement` replace it entirely.
  const Keys swing{{0, Ease::kLinear, movement.value0},
                   {movement.T / 2, Ease::kLinear, movement.value0 - movement.dvalue},
                   {movement.T, Ease::kLinear, movement.value0}};
  const auto finish = [this, text_id, on_end = std::move(on_end)] {
    if (!text_id.empty()) common_impl.ShowBbt(text_id);
    Invoke(on_end);
    common_impl.Lock(false);
  };
  common_impl.Lock(true);
  scene[object].Animate(movement.anim_type, movement.keys.empty() ? swing : movement.keys, finish);
  // Nothing can move, but the lock must still come off.
  if (!scene[object].Exists()) ld.StartTimer(0, finish);
  ld.SoundSfx(sound);
}

void AnimClips::PlayCheck(const std::string& animation, const std::string& clip, const std::string& sound,
                          Callback on_end) {
  // While the animation is playing the call is dropped whole: no sound, and `on_end` is not run.
  if (!scene[animation].Playing()) ld.AnimPlay(animation, clip, std::move(on_end), sound);
}

void AnimClips::PlayFromStatic(const std::string& animation, const std::string& clip,
                               const std::string& idle_clip, Callback on_end, bool no_lock) {
  if (!no_lock) common_impl.Lock(true);
  ld.AnimPlay(animation, clip, [=, this, on_end = std::move(on_end)] {
    // The idle clip starts before `on_end`, so that a clip started by `on_end` is not replaced by
    // it.
    ld.AnimPlay(animation, idle_clip);
    Invoke(on_end);
    if (!no_lock) common_impl.Lock(false);
  });
}

void AnimClips::PlayVid(const std::string& video, const std::string& parent, Callback on_end,
                        PlayVidOptions options) {
  // Hidden while it changes parents, so that it does not show before it starts to play. A video
  // already under this parent is left as it is.
  if (scene[video].Parent() != parent) scene[video].SetVisible(false).AttachTo(parent);
  // A newly attached video gets one frame to load.
  scene.Defer([this, video, on_end = std::move(on_end), options = std::move(options)] {
    scene[video].SetVisible(true).PlayVideo(on_end);
    Invoke(options.on_load);
    if (!options.picture.empty()) ld.Anim.SwitchByAlpha(options.picture, video, options.fade_time);
    ld.SoundSfx(options.sound);
  });
}

void AnimClips::Reverse(const std::string& animation, Callback on_end, const std::string& sound, Ease ease) {
  const Obj subject = scene[animation];
  // For a missing object or one of another kind neither the sound nor `on_end` follows.
  if (!subject.Exists() || subject.Kind() != ObjectKind::kAnimation) return;
  // The current frame divided by the frame rate is the time the clip needs to get there, so it
  // runs back at its normal speed.
  subject.AnimateTo(Prop::kFrame, 0, subject.Number(Prop::kFrame) / kClipFramesPerSecond, ease,
                    std::move(on_end));
  ld.SoundSfx(sound);
}

std::optional<float> AnimClips::ToBegin(const std::string& animation, float clip_seconds, Callback on_end,
                                        float speed) {
  if (!scene[animation].Exists()) {
    // `on_end` is not called in this case; the empty answer is the caller's only sign.
    engine.log.Trace("Error: in ld.Anim.ToBegin, object not exist");
    return std::nullopt;
  }
  const float frame = scene[animation].Number(Prop::kFrame);
  const float last = clip_seconds * kClipFramesPerSecond;
  // Goes to the nearer end. With a last frame of 30, frame 20 runs on to 30 and frame 10 runs back
  // to 0; a tie at 15 goes to 0.
  const float target = frame > last - frame ? last : 0;
  // A speed of 2 halves the time. The speed must be above 0, as it is a divisor.
  const float seconds = std::abs(frame - target) / kClipFramesPerSecond / speed;
  scene[animation].AnimateTo(Prop::kFrame, target, seconds, Ease::kLinear, std::move(on_end));
  return seconds;
}

// Puts each direct child named "spr_..." into a new node that carries its tag, so that clips move
// the node and not the sprite.
void AnimClips::ReTag(const std::string& animation, const std::string& prefix, bool mark_tags) {
  for (const std::string& name : scene[animation].SetInput(true).Children()) {
    const Obj child = scene[name];
    if (name.starts_with(kSpritePrefix)) {
      // The given prefix takes the place of "spr_": with "nod_", "spr_lamp" gets the node
      // "nod_lamp". The prefix must therefore yield names that are still free.
      const Obj node = scene.Create(prefix + name.substr(kSpritePrefix.size()), ObjectKind::kNode, animation);
      WrapInNode(child, node, (mark_tags ? "tag_" : "") + TagFor(child));
    } else {
      // The new nodes join at the back of the queue, so the others do too, to keep the drawing order.
      child.Detach().AttachTo(animation);
    }
  }
}

void AnimClips::ReTag(const std::vector<std::string>& animations, const std::string& prefix, bool mark_tags) {
  for (const std::string& animation : animations) ReTag(animation, prefix, mark_tags);
}

}  // namespace sb
