/*
 * Places and animates the border of an open zone and turns presses on its close controls into one
 * message on the bus. Construct sizes the frame and picks the look, so it has to run before Show,
 * which reads the placed close area to report how far right it reaches. The look object owns the
 * bindings, but they call back into the widget, where the block on closing is checked.
 */
#include "game/interface/framework/int_frame_subroom.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr int ROUND_FRAME_EXIT_POLIGONS_COUNT = 16;

constexpr Vec2 kZoneCentre{512, 356};
constexpr float kRingRadius = 200;
constexpr float kRoundLookScale = 0.6f;  // The round picture, and the button on it, are drawn this size.
constexpr float kHitAreaDepth = 20;
constexpr float kSidePanelWidth = 144;

constexpr char kGrid[] = "grd_int_frame_subroom";
constexpr char kRoundPicture[] = "spr_int_frame_subroom_round";
constexpr char kRing[] = "obj_int_frame_subroom_center_round";
constexpr char kTopStrip[] = "obj_int_frame_subroom_top";
constexpr char kBottomStrip[] = "obj_int_frame_subroom_bot";
constexpr char kLeftStrip[] = "obj_int_frame_subroom_left";
constexpr char kRightStrip[] = "obj_int_frame_subroom_right";

std::string RingStrip(int number) { return std::string(kRing) + "_" + std::to_string(number); }

}  // namespace

void IntFrameSubroomImpl::Init() {
  ld.CopyObj(kZoneCloseButton, kZoneCloseArea, ObjectKind::kNode, kName);
  BindButton(kZoneCloseArea,
             {.press = [this] { Base<IntFrameSubroom>().ButtonCloseClick(); },
              .focus = {"spr_int_frame_subroom_button_focus", "spr_int_frame_subroom_button_round_focus"}});
  for (const char* strip : {kTopStrip, kBottomStrip, kLeftStrip, kRightStrip}) BindStrip(strip);
  BuildRing();
}

// The four straight strips already cover the right, bottom, left and top of a round frame.
void IntFrameSubroomImpl::BuildRing() {
  constexpr int kSides = 4;
  constexpr int kPointsPerSide = ROUND_FRAME_EXIT_POLIGONS_COUNT / kSides;
  ld.CopyStruct(RingStrip(1), ROUND_FRAME_EXIT_POLIGONS_COUNT - kSides);
  const auto points = MathTable::OnCircle({}, kRingRadius, ROUND_FRAME_EXIT_POLIGONS_COUNT);
  int number = 0;
  for (int i = 0; i < ROUND_FRAME_EXIT_POLIGONS_COUNT; ++i) {
    // Skips points 0, 4, 8 and 12, so 12 of the 16 points get a strip, numbered 1 to 12, just as
    // many as CopyStruct was asked for. The point count must stay a multiple of four: 18 would
    // skip five points and break that match.
    if (i % kPointsPerSide == 0) continue;
    const std::string strip = RingStrip(++number);
    scene[strip].SetPos(points[i].pos).SetAngle(points[i].ang);
    BindStrip(strip);
  }
}

void IntFrameSubroomImpl::BindStrip(const std::string& strip) {
  scene[strip]
      .On(Event::kPress, [this] { Base<IntFrameSubroom>().ButtonCloseClick(); })
      .On(Event::kEnter, [this] { Base<IntFrameSubroom>().FieldCloseMouseEnter(); })
      .On(Event::kLeave, [this] { Base<IntFrameSubroom>().FieldCloseMouseLeave(); });
}

void IntFrameSubroomImpl::ShowExtended(bool round) {
  // Neither picture takes input: the frame lies over the zone, whose presses it must not swallow.
  SetRunning(scene[kRoundPicture], round);
  SetRunning(scene[kGrid], !round);
  scene["obj_int_frame_subroom_trimmings"].SetVisible(!round);
  SetRunning(scene["spr_int_frame_subroom_button_round"], round);
  SetRunning(scene["spr_int_frame_subroom_button"], !round);
  scene[kRing].SetInput(round);

  const Obj anchor = scene[round ? "pnt_int_frame_subroom_round_rgt_top" : "pnt_int_frame_subroom_rgt_top"];
  const Obj button = scene[kZoneCloseButton].AttachTo(anchor.Name());
  // The button's position is relative to its anchor, so the two are added to place the area. The
  // round look shrinks the sum as well: 200 across becomes 120.
  scene[kZoneCloseArea]
      .SetPos((button.Pos() + anchor.Pos()) * (round ? kRoundLookScale : 1))
      .SetZ(kHitAreaDepth);
}

void IntFrameSubroomImpl::Animate(const Keys& alpha, const Keys& scale, const std::string& event_id) {
  // The end event goes with the alpha keys alone, so it does not wait for a scale list that lasts
  // longer.
  BaseRoot().Animate(Prop::kAlpha, alpha, End(event_id)).Animate(kScale, scale);
  scene[kZoneSidePanel].Animate(kScale, scale);
}

void IntFrameSubroom::Init(float layer) {
  Mount(layer, {.follows_display = false, .freezes_on_pause = true});
  // Construct measures everything from this centre, with edges at plus and minus half the zone's
  // size; CloseButtonRight adds the centre back to get a field coordinate.
  Root().SetPos(kZoneCentre);
}

void IntFrameSubroom::Construct(Vec2 zone_size, bool round) {
  const Vec2 half = zone_size / 2;
  // For a zone 600 wide, half is 300, so the panel is drawn at offset 228 and its attachment point
  // sits at 156.
  scene[kZoneSidePanel].Set(Prop::kDrawOffX, half.x - kSidePanelWidth / 2);
  scene[kZoneSidePanelAttach].SetX(half.x - kSidePanelWidth);

  // The top and bottom strips are stretched to the zone's width, while the side strips are only
  // moved. A zone 600 wide gives an input rectangle from -300 that is 600 wide.
  const Properties zone_wide{{Prop::kInputRectX, -half.x}, {Prop::kInputRectW, zone_size.x}};
  scene[kTopStrip].SetY(-half.y).Set(zone_wide);
  scene[kBottomStrip].SetY(half.y).Set(zone_wide);
  scene[kLeftStrip].SetX(-half.x);
  scene[kRightStrip].SetX(half.x);

  // This has to come before ShowExtended, which reads the upper right anchor that the grid call
  // moves. The border is added to the zone's size: 600 by 400 asks for a grid of 636.8 by 431.28.
  interface.FrameGridSet(kName, {.grid = zone_size + Look::GRID_BORDER, .corner = Look::GRID_CORNER});
  GetLook().ShowExtended(round);
}

void IntFrameSubroom::Show(const Keys& alpha, const Keys& scale) {
  Root().SetInput(false);
  BeginShow();
  GetLook().Animate(alpha, scale, kShowEvent);
  port_common.SetZoneCloseButton(CloseButtonRight());
}

void IntFrameSubroom::Hide(const Keys& alpha, const Keys& scale) {
  // The reported edge is withdrawn as the hiding starts, not when it ends.
  port_common.SetZoneCloseButton(std::nullopt);
  BeginHide();
  GetLook().Animate(alpha, scale, kHideEvent);
}

// Across the field, at the frame's full size.
float IntFrameSubroom::CloseButtonRight() const {
  const Obj area = scene[kZoneCloseArea];
  const std::optional<Rect> rect = area.InputRect();
  return kZoneCentre.x + area.X() + (rect ? rect->x + rect->w : 0);
}

// The button and the strips all end here, so one flag blocks them together. A blocked frame still
// changes the cursor over its strips.
void IntFrameSubroom::ButtonCloseClick() {
  if (!block_) engine.bus.Send<Event_FrameSubroom_Click>();
}

void IntFrameSubroom::FieldCloseMouseEnter() { engine.SetCursor(CURSOR_DOWN); }
void IntFrameSubroom::FieldCloseMouseLeave() { engine.SetCursor(CURSOR_DEFAULT); }

}  // namespace sb
