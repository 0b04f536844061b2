#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "game/services/cursor_kind.h"

namespace sb {

// The handlers of every gate. Its name says where it leads: "gzz_busstop1_saltbox1" opens "zz_saltbox1".
class Gates : public Service {
 public:
  using Service::Service;

  void Gate_MDown(const std::string& gate, std::optional<Vec2> start = {});
  void Gate_MEnter(const std::string& gate, std::optional<CursorKind> cursor = {});
  void Gate_MLeave(const std::string& gate, std::optional<CursorKind> cursor = {});

 private:
  // The cursor that the gate's kind and target call for.
  std::optional<CursorKind> UsualCursor(const std::string& gate) const;
  // The place whose name the popup shows while the pointer is over the gate, if any.
  std::optional<std::string> PlaceNamed(const std::string& gate) const;
};

// Going to a place by its bare name, and the tooltip that names it.
class GateShortcuts : public Service {
 public:
  using Service::Service;

  void GotoRm(const std::string& rm_name, bool need_fade = true);
  void GotoHo(const std::string& ho_name, bool need_fade = true);
  void GotoMg(const std::string& mg_name, bool need_fade = true);
  void GotoZz(const std::string& zz_name, std::optional<Vec2> pos_beg = {});

  // These set the cursor even in a game mode that hides special cursors.
  void GateMouseEnter(std::optional<CursorKind> type_cursor, const std::string& text_obj);
  void GateMouseLeave();
  // Shows the text "pop_" + `popup_text`.
  void PopupShow(const std::string& popup_text);
  void PopupHide();
};

}  // namespace sb
