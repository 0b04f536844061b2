/*
 * Keeps the stack of close-up zones that lie over the current room. Open pushes a zone, puts the
 * room to sleep and hands the growth to the transitions, whose callback ends in GrowEnd; CloseNow
 * takes the zone off the stack and its shrink ends in ShrinkEnd. A zone therefore leaves the stack
 * before it leaves the screen, and the growing and shrinking sets cover the time in between. The
 * room wakes only when the stack is empty and nothing shrinks any more. Init has to run first, as
 * it puts the layer that holds the zones into the level.
 */
#include "game/places/subroom_manager.h"

#include <algorithm>

#include "engine/platform/display.h"
#include "game/core/shared_files.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kScenePath[] = "assets/levels/common/mod_subroom_impl";
constexpr char kLayer[] = "subroom";
constexpr char kShield[] = "obj_subroom_deep";
constexpr char kFrame[] = "int_frame_subroom";
constexpr char kNestedLock[] = "subroom_deep";

// By `PlaceCall`.
constexpr Callback ZoneRecord::*kCalls[] = {&ZoneRecord::PreOpen, &ZoneRecord::Open, &ZoneRecord::PreClose,
                                            &ZoneRecord::Close};

// A zone that is a node has no picture of its own: its crop or input rectangle gives its size, or else all
// that it holds.
Vec2 ZoneSize(const Obj& zone) {
  if (zone.Kind() == ObjectKind::kSprite) return zone.DrawSize();
  std::optional<Rect> area = zone.CropRect() ? zone.CropRect() : zone.InputRect();
  // A zone that has been closed before was left at scale zero by its shrink, so the scale goes
  // back to 1 before the contents are measured.
  if (!area) area = zone.SetScale(1).BoundsIn(zone.Name());
  return {area->w, area->h};
}

}  // namespace

void SubroomManager::Init() {
  LoadSharedModule(modules, kScenePath);
  scene[kLayer].SetPos(kFieldCentre).AttachTo(kLevelRoot);
}

ZoneRecord& SubroomManager::Define(const std::string& zone, const ZoneOptions& options) {
  // The position is read here because opening the zone moves it.
  if (!options.owner.empty()) owned_[zone] = {scene[zone].Pos(), options.owner};
  return records_[zone] = {.isRound = options.round};
}

ZoneRecord* SubroomManager::Find(const std::string& zone) {
  const auto found = records_.find(zone);
  return found == records_.end() ? nullptr : &found->second;
}

void SubroomManager::Open(const std::string& zone, Vec2 from, Vec2 to) {
  const Obj object = scene[zone];
  if (!object.Exists()) {
    engine.log.ReportMissing(Missing::kObject, zone);
    return;
  }
  if (IsSubRoomOpened(zone)) return;
  // The first zone lies at depth 1 and each later one goes one above the top zone, not by count:
  // with zones at 1, 2 and 3, closing the middle one still puts the next at 4.
  const float depth = opened_.empty() ? 1 : scene[GetSubRoomOpened()].Z() + 1;
  const OpenedZone entry{zone, from, to};
  opened_.push_back(entry);
  growing_.insert(zone);
  // Its growth replaces its own shrink, whose end will never come.
  if (shrinking_.erase(zone) > 0) common_impl.LockCustom(kNestedLock, false);
  const bool alone = opened_.size() == 1;

  room.SetCurrentRoomActive(false);
  room.SetCurrentRoomInput(false);
  SetEnabled(scene[kLayer], true);
  scene[SubroomTransitions::BLACK].AttachTo(kLayer);
  // Input stays off until GrowEnd, so that a zone takes no clicks while it moves.
  object.SetZ(depth).SetInput(false).AttachTo(kLayer);
  ShieldLowerZones();

  if (alone) {
    FrameZone(zone, ZoneSize(object));
  } else {
    MoveFrameIntoLayer();
  }
  // The name is captured by value, since the growth ends long after the caller's string may be
  // gone.
  impl.Show(entry, alone, [this, zone] { GrowEnd(zone); });
  Execute(entry.name, PlaceCall::kPreOpen);
}

// The zone leaves growing_ only after its Open call, so a script that runs there still sees
// IsOpeningNow as true.
void SubroomManager::GrowEnd(const std::string& zone) {
  scene[zone].SetInput(true);
  Execute(zone, PlaceCall::kOpen);
  growing_.erase(zone);
}

void SubroomManager::Close(const std::string& zone) {
  if (IsSubRoomOpened(zone) && !IsClosingNow()) CloseNow(zone.empty() ? GetSubRoomOpened() : zone);
}

// Skips the check in Close that waits for a running shrink, so the zones shrink together, top
// first. With B over A, B goes as a nested zone while A is still on the stack, then A goes as the
// last one and takes the frame and the black with it.
void SubroomManager::CloseAll() {
  while (!opened_.empty()) CloseNow(GetSubRoomOpened());
}

void SubroomManager::CloseNow(const std::string& zone) {
  // The zone must be on the stack, as the result of the search is used unchecked. Both callers
  // make sure of it and have turned "" into a real name.
  const auto place = std::ranges::find(opened_, zone, &OpenedZone::name);
  const OpenedZone entry = *place;  // `zone` may refer to a string that changes below.
  opened_.erase(place);
  growing_.erase(entry.name);
  shrinking_.insert(entry.name);
  // Drops and hints trust `current_zz`, whichever way the zone was closed.
  common.current_zz = GetSubRoomOpened();

  scene[entry.name].SetInput(false);
  ShieldLowerZones();
  // Held only while other zones stay open below. ShrinkEnd releases it, or Open does if the zone
  // is opened again before its shrink ends.
  if (!opened_.empty()) common_impl.LockCustom(kNestedLock, true);
  Execute(entry.name, PlaceCall::kPreClose);
  // Open has by then taken the name out of shrinking_, released the nested lock and begun the
  // growth, which a shrink from here would replace.
  if (IsSubRoomOpened(entry.name)) return;  // Its script opened it again.
  impl.Hide(entry, opened_.empty(), [this, name = entry.name] { ShrinkEnd(name); });
}

void SubroomManager::ShrinkEnd(const std::string& zone) {
  common_impl.LockCustom(kNestedLock, false);
  // The name is still in shrinking_ during this call, so a Close made by the script does nothing.
  Execute(zone, PlaceCall::kClose);
  shrinking_.erase(zone);
  // With two or more zones left the frame must stay in the layer, below the nested ones.
  if (opened_.size() <= 1) RestoreFrame();
  // When several zones shrink together, only the last to end goes on to clear the layer. A zone
  // opened by the Close call also stops here, and the room sleeps on.
  if (!opened_.empty() || IsClosingNow()) return;

  scene[zone].Detach();
  if (engine.config.IsPhone()) engine.platform.display.ReleaseUnusedPictures();
  scene[SubroomTransitions::BLACK].Detach();
  SetEnabled(scene[kLayer], false);
  // A room that is fading in or out wakes when its own transition ends.
  if (room.IsSwitching()) return;
  room.SetCurrentRoomActive(true);
  room.SetCurrentRoomInput(true);
}

void SubroomManager::Execute(const std::string& zone, PlaceCall call) {
  if (call == PlaceCall::kPreOpen) common_impl.DeleteZzHintFx(zone);
  RunPlaceCall(*this, zone, call, [&] {
    // The value of the call is the index, so kCalls must keep the order of PlaceCall. A zone that
    // was never defined has no record and nothing is invoked.
    if (const ZoneRecord* record = Find(zone)) Invoke(record->*kCalls[static_cast<std::size_t>(call)]);
  });
}

// The shield shares the top zone's depth, and lies behind it because it was attached earlier.
void SubroomManager::ShieldLowerZones() const {
  // A single zone needs no shield, since the room below it already has its input off.
  scene[kShield].SetInput(opened_.size() > 1);
  if (!opened_.empty()) scene[kShield].SetZ(scene[GetSubRoomOpened()].Z());
}

void SubroomManager::FrameZone(const std::string& zone, Vec2 size) {
  // The crop is centred on the zone's origin: a size of 400 by 300 gives a rectangle from -200,
  // -150.
  scene[zone].SetCropRect(Rect{-size.x / 2, -size.y / 2, size.x, size.y});
  const ZoneRecord* record = Find(zone);
  interface.ConstructFrameSubroom(size.x, size.y, record && record->isRound);
  // Does nothing unless the frame still lies in the zone layer from an earlier nesting.
  RestoreFrame();
}

// So that a nested zone lies above the first zone's frame. The frame keeps its place on screen.
void SubroomManager::MoveFrameIntoLayer() {
  const Obj frame = scene[kFrame];
  // A set depth also marks the frame as moved. Without this check a third zone would save depth 1
  // as the frame's own and shift its position a second time.
  if (frame_depth_ || !frame.Exists()) return;
  frame_depth_ = frame.Z();
  // The layer's origin is the centre of the field, hence the subtraction, which RestoreFrame
  // reverses. Depth 1 is that of the first zone, while a nested zone starts at 2.
  frame.SetZ(1).SetPos(frame.Pos() - kFieldCentre).AttachTo(kLayer);
}

void SubroomManager::RestoreFrame() {
  if (!frame_depth_) return;
  const Obj frame = scene[kFrame];
  frame.SetZ(*frame_depth_).SetPos(frame.Pos() + kFieldCentre).AttachTo(kInterfaceRoot);
  frame_depth_.reset();
}

std::string SubroomManager::GetSubRoomOpened() const { return opened_.empty() ? "" : opened_.back().name; }

bool SubroomManager::IsSubRoomOpened(const std::string& zone) const {
  return zone.empty() ? !opened_.empty()
                      : std::ranges::find(opened_, zone, &OpenedZone::name) != opened_.end();
}

bool SubroomManager::IsSubRoomOwned(const std::string& zone) const {
  return owned_.contains(zone.empty() ? GetSubRoomOpened() : zone);
}

std::optional<OwnedZone> SubroomManager::GetSubRoomOwnedInitPos(const std::string& zone) const {
  const auto found = owned_.find(zone);
  if (found == owned_.end()) return std::nullopt;
  return found->second;
}

std::string SubroomManager::GetSubRoomOwner(const std::string& zone) const {
  // A zone without an owner gives the owner of an empty OwnedZone, which is "".
  return GetSubRoomOwnedInitPos(zone).value_or(OwnedZone{}).owner;
}

std::string SubroomManager::GetSubRoomExitButton(const std::string& zone) const {
  const std::string name = zone.empty() ? GetSubRoomOpened() : zone;
  // An owned zone is left through an exit object named after it; the others share the common close
  // button.
  return owned_.contains(name) ? "obj_" + NamePart(name, 2) + "_exit" : kZoneCloseButton;
}

}  // namespace sb
