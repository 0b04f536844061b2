#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sb {

enum class ObjectKind : std::uint8_t {
  kNode,
  kSprite,
  kText,
  kTextEdit,
  kGrid,
  kAnimation,
  kParticles,
  kVideo,
  kTimer
};

// Every property of a scene object. The comments give the names used by tools and scene data where
// they are not the enumerator in snake case.
enum class Prop {
  kPosX,
  kPosY,
  kPosZ,
  kScaleX,
  kScaleY,
  kAng,
  kAlpha,
  kColorR,
  kColorG,
  kColorB,
  kVisible,
  kActive,
  kInput,
  kDrag,
  kDragDrop,       // dragdrop
  kInputRectInit,  // inputrect_init, inputrect_x ...
  kInputRectX,
  kInputRectY,
  kInputRectW,
  kInputRectH,
  kCropRectInit,  // croprect_init, croprect_x ...
  kCropRectX,
  kCropRectY,
  kCropRectW,
  kCropRectH,
  kDrawOffX,   // drawoff_x
  kDrawOffY,   // drawoff_y
  kDrawW,      // draw_width; read only
  kDrawH,      // draw_height; read only
  kBlendMode,  // blendmode
  kBake,       // Asks for the subtree to be drawn as one picture; drawing is cheap enough to ignore it.
  kRes,
  kAnimTag,
  kAnimFunc,  // animfunc: the current clip
  kFrame,
  kPlaying,
  kLoop,
  kTime,
  kText,
  kParam0,
  kParam1,
  kParam2,
  kParam3,
  kParam4,
  kFont,
  kFontSize,  // fontsize
  kAlign,
  kVAlign,  // valign
  kWrapWidth,
  kLineSpacing,
  kOutline,
  kOutlineSize,
  kOutlineR,
  kOutlineG,
  kOutlineB,
  kShadow,
  kShadowX,
  kShadowY,
  kMaxLength,
  kMask,  // The object all over whose shape a particle system's particles are born.
};
inline constexpr int kPropCount = static_cast<int>(Prop::kMask) + 1;

inline constexpr int kBlendNormal = 0;
inline constexpr int kBlendAdditive = 2;
inline constexpr int kTextParamCount = 5;

// Where a text's origin lies on an axis: at its left or top, its middle, or its right or bottom.
enum class TextAlign : std::uint8_t { kStart, kCenter, kEnd };

// The value of a property: a number (flags are 0 or 1) or a text.
class Value {
 public:
  Value() = default;
  Value(double number) : number_(static_cast<float>(number)) {}        // NOLINT(google-explicit-constructor)
  Value(std::string text) : text_(std::move(text)), is_text_(true) {}  // NOLINT(google-explicit-constructor)
  template <std::size_t kSize>
  Value(const char (&text)[kSize]) : Value(std::string(text)) {}  // NOLINT(google-explicit-constructor)

  bool IsText() const { return is_text_; }
  float Number() const { return number_; }
  bool Flag() const { return number_ != 0; }
  const std::string& Text() const { return text_; }
  bool operator==(const Value&) const = default;

 private:
  float number_ = 0;
  std::string text_;
  bool is_text_ = false;
};

// Properties in the order they are applied: {{Prop::kAlpha, 0}, {Prop::kVisible, false}}.
using Properties = std::vector<std::pair<Prop, Value>>;

std::string_view PropName(Prop prop);
std::optional<Prop> FindProp(std::string_view name);
bool IsFlag(Prop prop);

}  // namespace sb
