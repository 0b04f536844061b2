#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

class Cheater;

// One row of a panel list.
struct ListRecord {
  int obj_num = 1;   // Over the whole list, from 1.
  std::string type;  // "room" or "progress".
  int column = 1;    // From 1.
  std::string text;
  Callback event_mdown, event_menter, event_mleave;
  std::optional<float> color_r, color_g, color_b;  // An absent channel keeps its value.
  Color text_color{0, 0, 0};
};

// The panel's two lists, of rooms and of walkthrough steps: rows of 20 pixels in columns of 35, five
// columns to a page, paged one column at a time by arrows. Rows and columns are made once and reused.
// The paging is panel_lists.cpp; what each list holds is room_list.cpp and step_list.cpp.
class PanelLists : public Service {
 public:
  static constexpr int LINE_MAX_COUNT = 35;
  static constexpr int COLUMN_MAX_COUNT = 5;
  static constexpr float RECORD_WIDTH = 160;
  static constexpr float kRowHeight = 20;

  PanelLists(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void Init();
  // Opens the named pane ("room", "progress" or "execute") with a fresh list, or closes it.
  void ButtonDown(const std::string& name);
  void Close();
  void ToggleProgressList() { ButtonDown("progress"); }
  bool IsShown(const std::string& name) const;

  void ShowRooms(std::optional<int> shift = {});
  void ShowProgress(std::optional<int> shift = {});
  void ProgressCheckDown();
  void MoveList(const std::string& side, const std::string& type);

  void CreateRecord(const ListRecord& record);
  void CreateColumn(const std::string& type, int column);
  void DetachColumn(const std::string& type, std::optional<std::string> side);
  void SetArrow(const std::string& side, const std::string& type, bool shown);

  static std::string RowName(const char* kind, const std::string& type, int row);
  static std::string ColumnName(const std::string& type, int column);
  static std::string HubName(const std::string& type);

  bool is_show_done = false;
  int column_room = 0;
  int column_progress = 0;
  int column_last = 0;
  int column_done_amount = 0;

 private:
  void AddRoomRecord(int row, int column, const std::string& room_name, bool is_zone,
                     const std::string& zone = "");
  void ButMouseEnterZRM(const std::string& place);
  void ButMouseLeaveZRM();
  void HoverRecord(const std::string& type, int row, bool enter);
  void ProgressMouseOver(int record, bool leave);
  int CountMarkers(const std::string& text, std::string& marked, bool& complex_frame) const;
  void ResetList(const std::string& type);

  Cheater& panel_;
};

}  // namespace sb
