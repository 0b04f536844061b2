/*
 * Opens and closes the panel's panes and manages the scene objects that the room and progress
 * lists are drawn with. ButtonDown has the chosen pane filled and shuts the others; MoveList
 * shifts a list by one column, redraws it and detaches the column that left the page. column_room
 * and column_progress hold how many columns are scrolled past, and MoveList and DetachColumn both
 * work from them. CreateRecord attaches a row to its column by name without making the column, so
 * CreateColumn goes first.
 */
#include "game/devtools/cheater/panel_lists.h"

#include <array>

#include "game/devtools/cheater/cheater.h"

namespace sb {
namespace {

constexpr char kListFont[] = "assets/shared/cheater/courier_new";
constexpr char kSquare[] = "assets/shared/cheater/editor_back";
constexpr float kListFontSize = 12;
constexpr std::array kPanes = {"room", "progress", "execute"};

}  // namespace

// Row 36 of the rooms gives "txt_cheater_room_36". Rows are numbered over the whole list, so names
// stay unique across columns.
std::string PanelLists::RowName(const char* kind, const std::string& type, int row) {
  return std::string(kind) + "_cheater_" + type + "_" + std::to_string(row);
}
std::string PanelLists::ColumnName(const std::string& type, int column) {
  return "cheater_" + type + "_column_" + std::to_string(column);
}
std::string PanelLists::HubName(const std::string& type) { return "cheater_" + type + "_names"; }

void PanelLists::Init() {
  is_show_done = false;
  column_room = column_progress = column_last = column_done_amount = 0;
}

// The list node's visibility is the only record of which pane is open.
bool PanelLists::IsShown(const std::string& name) const {
  return scene["cheater_" + name + "_list"].Visible();
}

void PanelLists::ButtonDown(const std::string& name) {
  // Read before anything changes, because the same press opens a closed pane and closes an open
  // one.
  const bool to_open = !IsShown(name);
  scene["cheater_close"].SetInput(to_open);
  if (to_open) {
    if (name == "room") ShowRooms();
    if (name == "progress") ShowProgress();
    if (name == "execute") panel_.console.ShowConsole();
  }
  // Going over every pane, not just the pressed one, keeps at most one open. The open pane's
  // button loses its blue.
  for (const char* pane : kPanes) {
    const bool open = pane == name && to_open;
    scene[std::string("cheater_") + pane + "_list"].SetVisible(open).SetInput(open);
    scene[std::string("spr_cheater_") + pane + "_back"].Set(Prop::kColorB, open ? 0.f : 1.f);
  }
}

void PanelLists::Close() {
  for (const char* pane : kPanes) {
    // ButtonDown toggles, so it may be called only for a pane that is open; one call is enough, as
    // no two are open together.
    if (IsShown(pane)) return ButtonDown(pane);
  }
}

void PanelLists::ResetList(const std::string& type) {
  SetArrow("left", type, false);
  scene[HubName(type)].SetX(0);
  DetachColumn(type, std::nullopt);
}

void PanelLists::CreateRecord(const ListRecord& record) {
  std::string marked;
  bool complex_frame = false;
  const int markers = CountMarkers(record.text, marked, complex_frame);
  // Turns the list-wide number into a place within the column: record 36 in column 2 gives 35 - 35
  // = 0, the top row, and record 70 gives 34, at y = 680.
  const int i = (record.obj_num - 1) - LINE_MAX_COUNT * (record.column - 1);
  const float y = kRowHeight * static_cast<float>(i);
  const Obj text = scene[RowName("txt", record.type, record.obj_num)];
  const Obj back = scene[RowName("spr", record.type, record.obj_num)];
  const Obj bar = scene[back.Name() + "_dm"];
  const Obj frame = scene[RowName("obj", record.type, record.obj_num) + "_complex"];
  // The back sprite stands for the whole set: text, bar and frame are made along with it, once per
  // row.
  if (!back.Exists()) {
    scene.Create(text.Name(), ObjectKind::kText)
        .Set({{Prop::kFont, std::string(kListFont)}, {Prop::kFontSize, kListFontSize}})
        .SetAlign(TextAlign::kStart)
        .SetX(-RECORD_WIDTH / 2)
        .SetInput(false)
        .SetActive(false);
    scene.Create(back.Name(), ObjectKind::kSprite)
        .SetRes(kSquare)
        .SetScale({RECORD_WIDTH / 2, kRowHeight / 2})
        .SetInput(true)
        .SetActive(false);
    scene.Create(bar.Name(), ObjectKind::kSprite, back.Name())
        .SetRes(kSquare)
        .SetColor({0.65f, 0.65f, 1})
        .SetInput(false);
    scene.Create(frame.Name(), ObjectKind::kNode, back.Name());
    // Places and sizes are in the back sprite's own scale, where its edges lie at -1 and 1: 0.85 +
    // 0.15 and 0.98 + 0.02 both end exactly on the edge.
    const std::array<std::pair<const char*, std::pair<Vec2, Vec2>>, 4> bars = {{
        {"_d", {{0, 0.85f}, {1, 0.15f}}},
        {"_u", {{0, -0.85f}, {1, 0.15f}}},
        {"_r", {{0.98f, 0}, {0.02f, 0.9f}}},
        {"_l", {{-0.98f, 0}, {0.02f, 0.9f}}},
    }};
    for (const auto& [suffix, place] : bars) {
      scene
          .Create(RowName("spr", record.type, record.obj_num) + "_complex" + suffix, ObjectKind::kSprite,
                  frame.Name())
          .SetRes(kSquare)
          .SetColor({0.25f, 0.25f, 0.25f})
          .SetPos(place.first)
          .SetScale(place.second)
          .SetInput(false);
    }
  }
  // Everything from here on is written on every call, since a reused row still has the look of its
  // former record.
  text.SetLiteralText(marked).SetY(y).SetColor(record.text_color);
  back.SetY(y);
  back.On(Event::kPress, record.event_mdown)
      .On(Event::kEnter, record.event_menter)
      .On(Event::kLeave, record.event_mleave);
  // On a reused row an absent channel shows what the earlier record left, so a caller that needs a
  // certain colour passes all three.
  if (record.color_r) back.Set(Prop::kColorR, *record.color_r);
  if (record.color_g) back.Set(Prop::kColorG, *record.color_g);
  if (record.color_b) back.Set(Prop::kColorB, *record.color_b);
  if (markers > 0) {
    // The bar grows from the left edge: 2 markers put its centre at -0.88 and 4 at -0.78, each
    // with a width to match.
    bar.SetAlpha(1)
        .SetX(-0.98f + 0.05f * static_cast<float>(markers))
        .SetScale({static_cast<float>(markers) / 21, 1});
  } else {
    bar.SetAlpha(0);
  }
  frame.SetAlpha(complex_frame ? 1 : 0);
  const std::string column = ColumnName(record.type, record.column);
  // Attached on every call, because DetachColumn may have taken the row off.
  back.AttachTo(column);
  text.AttachTo(column);
}

void PanelLists::CreateColumn(const std::string& type, int column) {
  Obj node = scene[ColumnName(type, column)];
  if (!node.Exists()) node = scene.Create(node.Name(), ObjectKind::kNode);
  node.SetX(RECORD_WIDTH * static_cast<float>(column - 1)).SetActive(false).AttachTo(HubName(type));
}

void PanelLists::DetachColumn(const std::string& type, std::optional<std::string> side) {
  const auto detach = [this](const std::string& name) {
    const Obj column = scene[name];
    for (const std::string& row : column.Children()) scene[row].Detach();
    column.Detach();
  };
  const int shift = type == "room" ? column_room : column_progress;
  // The shift has already moved. Going right from 0 to 1 drops column 1, the shift itself; going
  // left from 1 to 0 drops column 6, which is 0 + 5 + 1.
  if (side) return detach(ColumnName(type, *side == "right" ? shift : shift + COLUMN_MAX_COUNT + 1));
  // Without a side, detaches from column 5 upwards and stops at the first number that has no node,
  // so columns must be numbered without gaps.
  for (int c = COLUMN_MAX_COUNT; scene[ColumnName(type, c)].Exists(); ++c) detach(ColumnName(type, c));
}

void PanelLists::SetArrow(const std::string& side, const std::string& type, bool shown) {
  scene["obj_cheater_" + type + "_arrow_" + side].SetVisible(shown).SetInput(shown);
}

void PanelLists::MoveList(const std::string& side, const std::string& type) {
  // A reference, so that DetachColumn below already sees the new shift.
  int& shift = type == "room" ? column_room : column_progress;
  shift += side == "right" ? 1 : -1;
  if (type == "room") {
    ShowRooms(shift);
  } else {
    ShowProgress(shift);
  }
  // The hub moves against the shift: at shift 2 it stands at -320, which brings column 3, at 320,
  // to the start of the page.
  scene[HubName(type)].SetX(-RECORD_WIDTH * static_cast<float>(shift));
  DetachColumn(type, side);
  // Hiding the left arrow at shift 0 is what keeps the shift from going negative; nothing above
  // checks it.
  SetArrow("left", type, shift != 0);
}

}  // namespace sb
