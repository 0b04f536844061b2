#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/base/callback.h"
#include "engine/input/pointer_event.h"
#include "engine/math/geometry.h"
#include "engine/scene/property.h"

namespace sb {

struct Node;
struct World;

// A scene object, held by name. It is cheap, may outlive the object, and is safe to capture in a callback.
// On a missing object, reads answer a neutral value and everything else does nothing. Changing an
// object that never existed in this level is reported as a problem, so test `Exists` for optional ones.
//
//   scene["spr_lamp"].SetAlpha(0).SetVisible(true).AnimateTo(Prop::kAlpha, 1, 0.3);
class Obj {
 public:
  Obj(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Exists() const;
  ObjectKind Kind() const;

  // The tree. Attaching keeps local values, running animations and a running drag.
  const Obj& AttachTo(const std::string& parent) const;
  const Obj& Detach() const;
  void Delete() const;
  std::string Parent() const;
  std::vector<std::string> Children() const;
  bool IsInside(const std::string& ancestor) const;  // True for the object itself too.
  // Whether it hangs in the displayed tree with every ancestor visible, and for the second with input on too.
  bool IsShown() const;
  bool IsInputEnabled() const;

  // Any property by id, and whole-object copies (also onto another kind; handlers are not included).
  std::optional<Value> Get(Prop prop) const;
  float Number(Prop prop) const;
  const Obj& Set(Prop prop, const Value& value) const;
  const Obj& Set(const Properties& properties) const;
  Properties GetAll() const;
  // A `data-x-<key>` attribute of the scene data; "" when absent.
  std::string Extra(const std::string& key) const;

  Vec2 Pos() const;
  float X() const { return Number(Prop::kPosX); }
  float Y() const { return Number(Prop::kPosY); }
  float Z() const { return Number(Prop::kPosZ); }
  Vec2 Scale() const;
  float Angle() const { return Number(Prop::kAng); }
  float Alpha() const { return Number(Prop::kAlpha); }
  Color GetColor() const;
  bool Visible() const { return Number(Prop::kVisible) != 0; }
  bool Active() const { return Number(Prop::kActive) != 0; }
  bool Input() const { return Number(Prop::kInput) != 0; }  // Its own flag, whatever its ancestors say.
  std::optional<Rect> InputRect() const;                    // Nothing while switched off.
  std::optional<Rect> CropRect() const;
  Vec2 DrawOffset() const;
  Vec2 DrawSize() const;  // Of its picture or laid-out text, before scaling.
  std::string Res() const;

  const Obj& SetPos(Vec2 position) const;
  const Obj& SetX(float x) const { return Set(Prop::kPosX, x); }
  const Obj& SetY(float y) const { return Set(Prop::kPosY, y); }
  const Obj& SetZ(float z) const { return Set(Prop::kPosZ, z); }
  const Obj& SetScale(Vec2 scale) const;
  const Obj& SetScale(float scale) const { return SetScale({scale, scale}); }
  const Obj& SetAngle(float radians) const { return Set(Prop::kAng, radians); }
  const Obj& SetAlpha(float alpha) const { return Set(Prop::kAlpha, alpha); }
  const Obj& SetColor(Color color) const;
  const Obj& SetVisible(bool visible) const { return Set(Prop::kVisible, visible); }
  const Obj& SetActive(bool active) const { return Set(Prop::kActive, active); }
  const Obj& SetInput(bool input) const { return Set(Prop::kInput, input); }
  const Obj& SetInputRect(std::optional<Rect> rect) const;
  const Obj& SetCropRect(std::optional<Rect> rect) const;
  const Obj& SetDrawOffset(Vec2 offset) const;
  // Shows a named picture or cut-scene, or whatever another object's `Res` answered.
  const Obj& SetRes(const std::string& resource) const { return Set(Prop::kRes, resource); }

  // Places. `space` is the object whose coordinates are meant; "" is the field.
  Vec2 PosIn(const std::string& space = "") const;
  float AngleIn(const std::string& space = "") const;
  Vec2 ScaleIn(const std::string& space = "") const;
  Vec2 ToField(Vec2 local) const;
  Vec2 FromField(Vec2 point) const;
  // The box around its own shape, or without one around its visible descendants' shapes.
  Rect BoundsIn(const std::string& space = "") const;
  // Shapes are input rectangles when switched on, else pictures, else the visible descendants' shapes.
  // Input and alpha play no part.
  bool ContainsPoint(Vec2 field_point) const;
  bool Overlaps(const std::string& other) const;

  // Handlers take a `const PointerEvent&` or nothing.
  template <class Function>
  const Obj& On(Event event, Function function) const {
    if constexpr (std::is_invocable_v<Function&, const PointerEvent&>) {
      return SetHandler(event, std::move(function));
    } else {
      return SetHandler(event, [function = std::move(function)](const PointerEvent&) { function(); });
    }
  }
  const Obj& SetHandler(Event event, Handler handler) const;  // An empty one removes it.
  Handler GetHandler(Event event) const;
  void Call(Event event) const;

  // Keyframe animation. A new list replaces every list that drives one of its properties, and drops
  // their end callbacks; so does a stop. A key at time 0 applies at once; without one the list starts
  // from the current values. An end callback on a missing object is never called.
  const Obj& Animate(Channel channel, Keys keys, Callback on_end = {}) const;
  const Obj& AnimateWith(Channel channel, Keys keys, Playback playback) const;
  const Obj& AnimateLoop(Channel channel, Keys keys) const;
  const Obj& AnimateTo(Prop prop, float target, float seconds, Ease ease = Ease::kLinear,
                       Callback on_end = {}) const;
  const Obj& StopAnimation(Channel channel) const;
  const Obj& StopAnimations() const;
  bool IsAnimating(Channel channel) const;

  // Clips of an animation object. A missing clip or object still ends, at the next update.
  const Obj& PlayClip(const std::string& clip, Callback on_end = {}) const;
  const Obj& LoopClip(const std::string& clip) const;
  const Obj& PoseClip(const std::string& clip, float frame) const;  // Frames clamp: 999 is the last.
  std::vector<std::string> Clips() const;
  float ClipFrames(const std::string& clip) const;

  // Videos play from their current frame, or from the start when at the end. A missing one still ends.
  const Obj& PlayVideo(Callback on_end = {}) const;
  // Timers count `time` down while playing.
  const Obj& StartTimer(float seconds, Callback on_end) const;
  // What a timer, clip or video calls when it ends.
  const Obj& SetEndCallback(Callback on_end) const;
  // Of a timer, clip, video or particle system. A paused particle system emits no more and drains.
  bool Playing() const { return Number(Prop::kPlaying) != 0; }
  const Obj& SetPlaying(bool playing) const { return Set(Prop::kPlaying, playing); }
  // Ends a clip or video without its callback (a video rewinds); clears a particle system at once.
  const Obj& Stop() const;
  const Obj& RestartParticles() const;

  // Texts. `SetText` takes a text id; what the string table lacks shows as it stands. In either, "{0}" to
  // "{4}" stand for the parameters, which are shown exactly as given, and <color r= g= b=>...</color> tints.
  const Obj& SetText(const std::string& text_id) const { return Set(Prop::kText, text_id); }
  const Obj& SetLiteralText(
      const std::string& text) const;  // No look-up, no markup: for what a player typed.
  const Obj& SetParam(int index, const std::string& text) const;
  const Obj& SetFontSize(float size) const { return Set(Prop::kFontSize, size); }
  const Obj& SetAlign(TextAlign horizontal, TextAlign vertical = TextAlign::kCenter) const;
  std::string Text() const;       // As set; for a text edit, as typed.
  bool IsLiteralText() const;     // Set by `SetLiteralText`, and so shown without a look-up.
  std::string ShownText() const;  // Looked up, with parameters filled in and markup removed.
  int LineCount() const;

  // The vertices of a grid (16 for a nine-slice), row by row from 0.
  Vec2 GridPoint(int index) const;
  const Obj& SetGridPoint(int index, Vec2 position) const;

 private:
  Node* Find() const;
  Node* Require() const;

  World* world_;
  std::string name_;
};

}  // namespace sb
