#include "game/places/gates.h"

#include <algorithm>
#include <cmath>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_cube.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr float kFocusInTime = 1.f / 3;

// "gzz_busstop1_saltbox1" leads to a place of the kind "zz".
std::string TargetKind(const std::string& gate) {
  const std::string prefix = NameParts::Prefix(gate);
  return prefix.empty() ? "" : prefix.substr(1);
}

// A lit exit pulses by itself, and hovering it leaves its highlight to the pulse.
bool IsPulsing(Port& port, const std::string& focus) {
  return std::ranges::any_of(port.GetCurListGates(), [&focus](const GateLightEntry& entry) {
    return entry.lit && entry.focus == focus;
  });
}

}  // namespace

void Gates::Gate_MDown(const std::string& gate, std::optional<Vec2> start) {
  const std::string kind = TargetKind(gate);
  const std::string target = kind + "_" + NameParts::Postfix(gate);
  const bool in_replay =
      profile_state.currentprogress == ProgressType::kScr && !profile_state.MOD_MASTERSCR_GOTO_ROOM.empty();
  if (in_replay && kind != "zz") {
    // A replay that was won starts from the beginning next time; an unfinished one resumes.
    common_impl.go_back(/*no_clear_progress=*/false, /*force=*/false);
  } else if (room.GetCurrent() == kCasketRoom) {
    if (auto* cube = modules.Find<IntCube>()) cube->GoOut();
  } else if (kind == "zz") {
    cmn.GotoSubRoom(target, start);
  } else if (kind == "rm" || kind == "mg" || kind == "ho") {
    cmn.GotoRoom(target);
  }
}

void Gates::Gate_MEnter(const std::string& gate, std::optional<CursorKind> cursor) {
  // A cursor given by the caller settles the matter, and then the gate names no place either.
  if (!cursor) {
    cursor = UsualCursor(gate);
    if (const std::optional<std::string> place = PlaceNamed(gate)) common_impl.PopupShow(*place);
  }
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists() && !IsPulsing(port, focus.Name())) {
    focus.AnimateTo(Prop::kAlpha, 1, std::sqrt(std::max(0.f, 1 - focus.Alpha())) * kFocusInTime, Ease::kOut);
  }
  if (cursor) ld.ShCur(*cursor);
}

std::optional<CursorKind> Gates::UsualCursor(const std::string& gate) const {
  const std::string kind = TargetKind(gate);
  if (kind != "rm") return kind == "zz" || kind == "mg" || kind == "ho" ? CURSOR_LOUPE : CURSOR_DEFAULT;
  if (profile_state.currentprogress == ProgressType::kScr) return CURSOR_UP;
  if (room.GetCurrent() == kCasketRoom) return std::nullopt;
  return ld.Room.IsZoomable("rm_" + NameParts::Postfix(gate)) ? CURSOR_LOUPE : CURSOR_UP;
}

std::optional<std::string> Gates::PlaceNamed(const std::string& gate) const {
  if (TargetKind(gate) != "rm" || profile_state.currentprogress == ProgressType::kScr) return std::nullopt;
  // From the casket every way leads back to where the player came from.
  if (room.GetCurrent() == kCasketRoom) return NameParts::Postfix(profile_state.Current().common.currentroom);
  const std::string name = NameParts::Postfix(gate);
  if (ld.Room.IsZoomable("rm_" + name)) return std::nullopt;
  return name;
}

void Gates::Gate_MLeave(const std::string& gate, std::optional<CursorKind> cursor) {
  common_impl.PopupHide();
  ld.ShCur(cursor.value_or(CURSOR_DEFAULT));
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists() && !IsPulsing(port, focus.Name())) {
    focus.AnimateTo(Prop::kAlpha, 0, focus.Alpha(), Ease::kOut);
  }
}

// Going to a room or zone clears the hint pointers by itself, but a refused entry would leave them.
void GateShortcuts::GotoRm(const std::string& rm_name, bool need_fade) {
  common_impl.DeleteHintFx();
  common.GotoRoom("rm_" + rm_name, {.need_fade = need_fade});
}

void GateShortcuts::GotoHo(const std::string& ho_name, bool need_fade) {
  common_impl.DeleteHintFx();
  common.GotoRoom("ho_" + ho_name, {.need_fade = need_fade});
}

void GateShortcuts::GotoMg(const std::string& mg_name, bool need_fade) {
  common_impl.DeleteHintFx();
  common.GotoRoom("mg_" + mg_name, {.need_fade = need_fade});
}

void GateShortcuts::GotoZz(const std::string& zz_name, std::optional<Vec2> pos_beg) {
  common_impl.DeleteHintFx();
  common_impl.HintShowAnimEnd(kZoneCloseButton);
  common.GotoSubRoom("zz_" + zz_name, pos_beg);
}

void GateShortcuts::GateMouseEnter(std::optional<CursorKind> type_cursor, const std::string& text_obj) {
  engine.SetCursor(type_cursor.value_or(CURSOR_DEFAULT));
  PopupShow(text_obj);
}

void GateShortcuts::GateMouseLeave() {
  engine.SetCursor(CURSOR_DEFAULT);
  PopupHide();
}

void GateShortcuts::PopupShow(const std::string& popup_text) { interface.PopupShow("pop_" + popup_text); }

void GateShortcuts::PopupHide() { interface.PopupHide(); }

}  // namespace sb
