/*
 * Zooms one of three column pictures to the centre, pages between them and zooms back, or leaves
 * for the main menu, with or without a request to the phone first. Init ties the scene's actions
 * to the methods; ScreenDown chooses between Enlarge and Shrink, while ArrowDown runs SlideOut and
 * SlideIn side by side. They share screen_curr_, and is_sliding_ turns away further zooming and
 * paging until an animation's end callback clears it.
 */
#include "levels/menu/rm_sequel/sequel.h"

#include <array>
#include <string>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

// Where a picture rests in the column, and where the page marker stands for it.
struct Place {
  Vec2 position;
  float depth;
  float marker_x;
};

constexpr std::array kPlaces{Place{{230, 640}, 3, -48}, Place{{230, 400}, 2, 0}, Place{{230, 160}, 1, 47}};
constexpr int kPictureCount = kPlaces.size();

constexpr char kDimmer[] = "spr_sequel_screen_black";
constexpr char kControls[] = "obj_sequel_btn_screen_hub";
constexpr char kPages[] = "spr_sequel_circles";
constexpr char kMarker[] = "spr_sequel_circle";

constexpr Vec2 kSmall{0.3f, 0.3f};
constexpr Vec2 kIncoming{0.4f, 0.4f};
constexpr Vec2 kFull{1, 1};
constexpr float kFrontDepth = 11;
constexpr float kDimmed = 0.6f;
constexpr float kSlideDistance = 1100;

constexpr float kZoomBlock = 0.7f;
constexpr float kZoomTime = 0.3f;
constexpr float kDimTime = 0.2f;
constexpr float kDepthTime = 0.1f;
constexpr float kSlideTime = 1;
constexpr float kPageTime = kSlideTime + kZoomTime;

constexpr Ease kEven = Ease::kLinear;
constexpr Ease kEased = Ease::kInOut;

// Pictures count from 1 and the array from 0, so picture 3 reads entry 2. Picture 0 would make
// at() throw, which is why ScreenDown stops it.
const Place& PlaceOf(int number) { return kPlaces.at(number - 1); }
std::string Picture(int number) { return "spr_sequel_screen_" + std::to_string(number); }

}  // namespace

void Sequel::Init() {
  room.Define(kName);
  scene["txt_sequel_text"].SetLiteralText(engine.strings.Get("str_sequel_text_1") + '"' +
                                          engine.strings.Get("window_title_ce") + "\"?");
  scene["txt_sequel_sneakpeak"].SetAlpha(0);

  AddAction("ScreenDown", [this](const ActionCall& call) {
    // An empty argument stands for the latest picture. ArrowDown has no such default: std::stoi
    // throws when there is no number.
    ScreenDown(call.argument.empty() ? std::nullopt : std::optional(std::stoi(call.argument)));
  });
  AddAction("ArrowDown", [this](const ActionCall& call) { ArrowDown(std::stoi(call.argument)); });
  AddAction("BackDown", [this] { BackDown(); });
  AddAction("SequelDown", [this] { SequelDown(); });
  AddAction("SequelFeedbackDown", [this] { SequelFeedbackDown(); });
  for (const std::string button : {"back", "yes", "no", "left", "right", "close"}) {
    BindGlow("obj_sequel_btn_" + button, "sequel_btn_" + button);
  }
}

void Sequel::ScreenDown(std::optional<int> number) {
  const int picture = number.value_or(screen_curr_);
  // Zero means that nothing has been enlarged yet, so there is no latest picture to fall back on.
  if (is_sliding_ || picture == 0) return;
  common.button_click_sound();
  port.TapDown(kZoomBlock);
  is_sliding_ = true;
  if (is_enlarged_) {
    Shrink();
  } else {
    Enlarge(picture);
  }
}

void Sequel::Enlarge(int number) {
  screen_curr_ = number;
  is_enlarged_ = true;
  scene[kDimmer].SetInput(true).AnimateTo(Prop::kAlpha, kDimmed, kDimTime);
  // The controls stay invisible until 0.1 and are fully there at 0.4, just after the zoom ends at
  // 0.3.
  SetEnabled(scene[kControls], true)
      .Animate(Prop::kAlpha, {{0, kEven, 0}, {kDepthTime, kEven, 0}, {kDepthTime + kZoomTime, kEven, 1}});
  scene[Picture(number)]
      .Animate(kPos, {{kZoomTime, kEased, kFieldCentre}})
      .Animate(kScale, {{kZoomTime, kEased, kFull}})
      .AnimateTo(Prop::kPosZ, kFrontDepth, kDepthTime);
  FadeIn(scene[kPages], kZoomTime, kEven, [this] { is_sliding_ = false; });
  scene[kMarker].SetX(PlaceOf(number).marker_x);
}

void Sequel::Shrink() {
  is_enlarged_ = false;
  scene[kDimmer].SetInput(false).AnimateTo(Prop::kAlpha, 0, kDimTime);
  SetEnabled(scene[kControls], false);
  // screen_curr_ is kept, so a later call without a number enlarges the same picture again.
  const Place& place = PlaceOf(screen_curr_);
  scene[Picture(screen_curr_)]
      .Animate(kPos, {{kZoomTime, kEased, place.position}})
      .Animate(kScale, {{kZoomTime, kEased, kSmall}})
      .AnimateTo(Prop::kPosZ, place.depth, kDepthTime);
  FadeOut(scene[kPages], kZoomTime, kEven, [this] { is_sliding_ = false; });
}

void Sequel::ArrowDown(int way) {
  if (is_sliding_ || !is_enlarged_) return;
  common.button_click_sound();
  port.TapDown(kPageTime);
  is_sliding_ = true;

  const int leaving = screen_curr_;
  // Wraps round at both ends; adding the count keeps the remainder from going negative. From 1
  // with way -1: (0 - 1 + 3) % 3 + 1 = 3. From 3 with way 1: (2 + 1 + 3) % 3 + 1 = 1.
  screen_curr_ = (leaving - 1 + way + kPictureCount) % kPictureCount + 1;
  SlideOut(leaving, way);
  SlideIn(screen_curr_);
  // Two keys at the same time make a jump: the marker fades out by 0.3, changes place unseen, and
  // fades in again by 1.
  scene[kMarker]
      .Animate(Prop::kPosX, {{kZoomTime, kEased, PlaceOf(leaving).marker_x},
                             {kZoomTime, kEased, PlaceOf(screen_curr_).marker_x}})
      .Animate(Prop::kAlpha, {{kZoomTime, kEased, 0}, {kSlideTime, kEased, 1}});
  scene[kControls].Animate(Prop::kAlpha,
                           {{kZoomTime, kEven, 0}, {kSlideTime, kEven, 0}, {kPageTime, kEven, 1}});
}

// Off the side of the screen, and from there straight back into the column.
void Sequel::SlideOut(int number, int way) {
  const Place& place = PlaceOf(number);
  const Vec2 aside{kFieldCentre.x + kSlideDistance * static_cast<float>(way), kFieldCentre.y};
  // The position jumps home at 1, once the picture is aside. Its depth stays in front until 0.8
  // and reaches the column's by 0.9, before that jump.
  scene[Picture(number)]
      .Animate(kPos, {{kSlideTime, kEased, aside}, {kSlideTime, kEased, place.position}})
      .Animate(kScale, {{kSlideTime, kEased, kSmall}})
      .Animate(Prop::kPosZ, {{kSlideTime - 2 * kDepthTime, kEven, kFrontDepth},
                             {kSlideTime - kDepthTime, kEven, place.depth}});
}

void Sequel::SlideIn(int number) {
  scene[Picture(number)]
      .SetZ(kFrontDepth)
      .Animate(kPos, {{kZoomTime, kEased, kFieldCentre}})
      .Animate(kScale, Tween(kIncoming, kFull, kPageTime, kEased), [this] { is_sliding_ = false; });
}

void Sequel::BackDown() { LeaveWith(std::nullopt); }
void Sequel::SequelDown() { LeaveWith(PhoneBridge::Request::kRateGame); }
void Sequel::SequelFeedbackDown() { LeaveWith(PhoneBridge::Request::kFeedback); }

void Sequel::LeaveWith(std::optional<PhoneBridge::Request> request) {
  common.button_click_sound();
  if (request) engine.platform.bridge.Ask(*request);
  common.GotoRoom(kMainMenu);
}

}  // namespace sb
