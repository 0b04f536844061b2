#include "game/devtools/cheater/panel_lists.h"

#include <array>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/place_pictures.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kListFont[] = "assets/shared/cheater/courier_new";
constexpr char kSquare[] = "assets/shared/cheater/editor_back";
constexpr char kPreview[] = "cheater_zrm_preview";
constexpr float kListFontSize = 12;
constexpr Vec2 kPreviewPlace{683, 384};
constexpr float kPreviewShift = 350;
constexpr float kDoneDarkening = 0.4f;
constexpr float kHoverStep = 0.2f;
constexpr std::array kPanes = {"room", "progress", "execute"};

struct Tint {
  const char* prefix;
  Color color;
};
constexpr std::array kStepTints = {Tint{"use_", {1, 0.8f, 0.8f}},   Tint{"get_", {0.8f, 1, 0.8f}},
                                   Tint{"opn_", {0, 0, 0}},         Tint{"win_", {0.9f, 0.3f, 0.9f}},
                                   Tint{"mmg_", {1, 0.65f, 0.65f}}, Tint{"dlg_", {0, 0.8f, 0.8f}}};

std::string RowName(const char* kind, const std::string& type, int row) {
  return std::string(kind) + "_cheater_" + type + "_" + std::to_string(row);
}
std::string ColumnName(const std::string& type, int column) {
  return "cheater_" + type + "_column_" + std::to_string(column);
}
std::string HubName(const std::string& type) { return "cheater_" + type + "_names"; }

std::optional<long long> TrailingNumber(const std::string& text) {
  std::size_t digits = 0;
  while (digits < text.size() && digits < 10 &&
         std::isdigit(static_cast<unsigned char>(text[text.size() - 1 - digits])))
    ++digits;
  if (digits == 0) return std::nullopt;
  return std::stoll(text.substr(text.size() - digits));
}
std::string WithoutTrailingNumber(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text.size() - end < 10 && std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(0, end);
}

}  // namespace

void PanelLists::Init() {
  is_show_done = false;
  column_room = column_progress = column_last = column_done_amount = 0;
}

bool PanelLists::IsShown(const std::string& name) const {
  return scene["cheater_" + name + "_list"].Visible();
}

void PanelLists::ButtonDown(const std::string& name) {
  const bool to_open = !IsShown(name);
  scene["cheater_close"].SetInput(to_open);
  if (to_open) {
    if (name == "room") ShowRooms();
    if (name == "progress") ShowProgress();
    if (name == "execute") panel_.console.ShowConsole();
  }
  for (const char* pane : kPanes) {
    const bool open = pane == name && to_open;
    scene[std::string("cheater_") + pane + "_list"].SetVisible(open).SetInput(open);
    scene[std::string("spr_cheater_") + pane + "_back"].Set(Prop::kColorB, open ? 0.f : 1.f);
  }
}

void PanelLists::Close() {
  for (const char* pane : kPanes) {
    if (IsShown(pane)) return ButtonDown(pane);
  }
}

void PanelLists::ResetList(const std::string& type) {
  SetArrow("left", type, false);
  scene[HubName(type)].SetX(0);
  DetachColumn(type, std::nullopt);
}

void PanelLists::ShowRooms(std::optional<int> shift) {
  if (!shift) {
    column_room = 0;
    ResetList("room");
  }
  const int k = shift.value_or(0);
  const std::vector<std::string> rooms = game.room_names;
  const int count = static_cast<int>(rooms.size());
  int column = k;
  int zones = 0;
  bool cut = false;
  const bool with_zones = panel_.IsLdCheater();
  for (int r = LINE_MAX_COUNT * k + 1; r <= count && !cut; ++r) {
    const std::string& room_name = rooms[r - 1];
    // A row that would not fit on the page ends it, even the list's last: the arrow then leads to it.
    if (r + zones > LINE_MAX_COUNT * column) {
      if (column >= COLUMN_MAX_COUNT + k) {
        cut = true;
        break;
      }
      CreateColumn("room", ++column);
    }
    AddRoomRecord(r + zones, column, room_name, false);
    if (!with_zones || !room_name.starts_with("rm")) continue;
    for (const std::string& zone : ld_impl.SmartHint_GetZzListInRoom(room_name)) {
      if (r + zones + 1 > LINE_MAX_COUNT * column) {
        if (column >= COLUMN_MAX_COUNT + k) {
          cut = true;
          break;
        }
        CreateColumn("room", ++column);
      }
      ++zones;
      AddRoomRecord(r + zones, column, room_name, true, zone);
    }
  }
  SetArrow("right", "room", cut);
}

void PanelLists::AddRoomRecord(int row, int column, const std::string& room_name, bool is_zone,
                               const std::string& zone) {
  ListRecord record{
      .obj_num = row, .type = "room", .column = column, .text = is_zone ? "   " + zone : room_name};
  const std::string prefix = GetObjectPrefix(room_name);
  Color tint = is_zone          ? Color{1, 1, 1}
               : prefix == "ho" ? Color{1, 1, 0.6f}
               : prefix == "mg" ? Color{1, 0.75f, 1}
                                : Color{1, 0.5f, 0.5f};
  record.color_g = tint.g;
  record.color_b = tint.b;
  const std::string place = is_zone ? zone : room_name;
  record.event_mdown = [this, room_name, zone, is_zone] {
    if (is_zone && room.GetCurrent() == room_name) {
      common.GotoSubRoom(zone);
    } else {
      cmn.GotoRoom(room_name);
    }
    ButtonDown("room");
  };
  record.event_menter = [this, row, place] {
    HoverRecord("room", row, true);
    ButMouseEnterZRM(place);
  };
  record.event_mleave = [this, row] {
    HoverRecord("room", row, false);
    ButMouseLeaveZRM();
  };
  CreateRecord(record);
}

void PanelLists::HoverRecord(const std::string& type, int row, bool enter) {
  ld.ShCur(enter ? CURSOR_HAND : CURSOR_DEFAULT);
  scene[RowName("spr", type, row)].Set(Prop::kColorR, enter ? 0.f : 1.f);
}

void PanelLists::ButMouseEnterZRM(const std::string& place) {
  const std::string picture = PlacePicture(*this, place);
  if (picture.empty()) return;
  Obj preview = scene[kPreview];
  if (!preview.Exists()) {
    preview = scene.Create(kPreview, ObjectKind::kSprite);
    preview.SetInput(false).SetZ(9999).SetPos(kPreviewPlace);
  }
  preview.AttachTo(Cheater::kRoot).SetRes(picture);
  const float x = engine.GetInput().Pointer().x > kFieldSize.x / 2 ? kFieldSize.x / 2 - kPreviewShift
                                                                   : kFieldSize.x / 2 + kPreviewShift;
  preview.SetPos({x, kPreviewPlace.y});
}

void PanelLists::ButMouseLeaveZRM() { scene[kPreview].Detach(); }

int PanelLists::CountMarkers(const std::string& text, std::string& marked, bool& complex_frame) const {
  const std::map<std::string, HintEntry>& hints = common_impl.hint;
  const auto found = hints.find(text);
  const HintEntry* row = found == hints.end() ? nullptr : &found->second;
  int markers = 0;
  marked = text;
  const auto mark = [&](const char* sign) {
    marked = sign + marked;
    ++markers;
  };
  const std::size_t split = text.find('_');
  complex_frame = split != std::string::npos && text.find('_', split + 1) == std::string::npos &&
                  text.substr(0, split) == "get" && scene["inv_complex_" + text.substr(split + 1)].Exists();
  if (row && !row->inv_obj.empty()) {
    int uses = 0;
    for (const auto& [name, other] : hints) uses += other.inv_obj == row->inv_obj ? 1 : 0;
    if (uses >= 2) mark("M");
  }
  if (row && row->inv_obj.empty() && text.starts_with("get") && TrailingNumber(text)) {
    const std::string stem = WithoutTrailingNumber(text);
    const std::string item = "inv" + stem.substr(3);
    bool named = false;
    for (const auto& [name, other] : hints) {
      named = named || other.get_obj == item || other.inv_obj == item || other.use_place == item ||
              other.room == item || other.zz == item || other.zz_gate == item;
    }
    if (named) {
      int takes = 0;
      for (const auto& [name, other] : hints) {
        if (TrailingNumber(name) && WithoutTrailingNumber(name) == stem) ++takes;
      }
      if (takes >= 2) mark("M");
    }
  }
  if (row && row->room == "inv_complex_inv") mark("D");
  if (row && row->room == "int_diary") mark("*");
  return markers;
}

void PanelLists::CreateRecord(const ListRecord& record) {
  std::string marked;
  bool complex_frame = false;
  const int markers = CountMarkers(record.text, marked, complex_frame);
  const int i = (record.obj_num - 1) - LINE_MAX_COUNT * (record.column - 1);
  const float y = kRowHeight * static_cast<float>(i);
  const Obj text = scene[RowName("txt", record.type, record.obj_num)];
  const Obj back = scene[RowName("spr", record.type, record.obj_num)];
  const Obj bar = scene[back.Name() + "_dm"];
  const Obj frame = scene[RowName("obj", record.type, record.obj_num) + "_complex"];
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
  text.SetLiteralText(marked).SetY(y).SetColor(record.text_color);
  back.SetY(y);
  back.On(Event::kPress, record.event_mdown)
      .On(Event::kEnter, record.event_menter)
      .On(Event::kLeave, record.event_mleave);
  if (record.color_r) back.Set(Prop::kColorR, *record.color_r);
  if (record.color_g) back.Set(Prop::kColorG, *record.color_g);
  if (record.color_b) back.Set(Prop::kColorB, *record.color_b);
  if (markers > 0) {
    bar.SetAlpha(1)
        .SetX(-0.98f + 0.05f * static_cast<float>(markers))
        .SetScale({static_cast<float>(markers) / 21, 1});
  } else {
    bar.SetAlpha(0);
  }
  frame.SetAlpha(complex_frame ? 1 : 0);
  const std::string column = ColumnName(record.type, record.column);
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
  if (side) return detach(ColumnName(type, *side == "right" ? shift : shift + COLUMN_MAX_COUNT + 1));
  for (int c = COLUMN_MAX_COUNT; scene[ColumnName(type, c)].Exists(); ++c) detach(ColumnName(type, c));
}

void PanelLists::SetArrow(const std::string& side, const std::string& type, bool shown) {
  scene["obj_cheater_" + type + "_arrow_" + side].SetVisible(shown).SetInput(shown);
}

void PanelLists::MoveList(const std::string& side, const std::string& type) {
  int& shift = type == "room" ? column_room : column_progress;
  shift += side == "right" ? 1 : -1;
  if (type == "room") {
    ShowRooms(shift);
  } else {
    ShowProgress(shift);
  }
  scene[HubName(type)].SetX(-RECORD_WIDTH * static_cast<float>(shift));
  DetachColumn(type, side);
  SetArrow("left", type, shift != 0);
}

void PanelLists::ShowProgress(std::optional<int> shift) {
  panel_.InsertFastExecuter = false;
  if (!shift) {
    column_progress = 0;
    ResetList("progress");
  }
  const int s = shift.value_or(0);
  const std::vector<std::string> names = panel_.runner.Names();
  const int count = static_cast<int>(names.size());
  int done_count = 0;
  for (const std::string& step : names) done_count += panel_.runner.IsDone(step) ? 1 : 0;
  column_done_amount = is_show_done ? 0 : done_count;
  int start = s * LINE_MAX_COUNT + 1;
  int offset = 0;
  if (!is_show_done && s > 0) {
    start += column_done_amount;
    offset = column_done_amount;
  }
  int column = s;
  int skipped = 0;
  bool stopped = false;
  column_last = 0;
  for (int index = start; index <= count; ++index) {
    const std::string& step = names[index - 1];
    const int q = index - skipped;
    if (q - offset > LINE_MAX_COUNT * column) {
      if (column >= COLUMN_MAX_COUNT + s) {
        stopped = true;
        column_last = q;
        break;
      }
      CreateColumn("progress", ++column);
    }
    const bool done = panel_.runner.IsDone(step);
    if (done && !is_show_done) {
      ++skipped;
      continue;
    }
    Color tint{1, 1, 1};
    for (const Tint& known : kStepTints) {
      if (step.starts_with(known.prefix)) tint = known.color;
    }
    if (done) {
      for (float* channel : {&tint.r, &tint.g, &tint.b}) {
        if (*channel > kDoneDarkening) *channel -= kDoneDarkening;
      }
    }
    const int number = q - offset;
    CreateRecord({.obj_num = number,
                  .type = "progress",
                  .column = column,
                  .text = step,
                  .event_mdown =
                      [this, index] {
                        panel_.runner.ProgressExecute(panel_.runner.ProgressFind(), index);
                        ToggleProgressList();
                      },
                  .event_menter = [this, number] { ProgressMouseOver(number, false); },
                  .event_mleave = [this, number] { ProgressMouseOver(number, true); },
                  .color_r = tint.r,
                  .color_g = tint.g,
                  .color_b = tint.b,
                  .text_color = step.starts_with("opn_") ? Color{1, 1, 1} : Color{0, 0, 0}});
  }
  if (skipped > 0) column_done_amount = skipped;
  if (!is_show_done && column_done_amount != 0 && !stopped) {
    for (int n = count - column_done_amount + 1; n <= count; ++n) {
      scene[RowName("spr", "progress", n)].Detach();
      scene[RowName("txt", "progress", n)].Detach();
    }
  }
  SetArrow("right", "progress", stopped);
}

void PanelLists::ProgressCheckDown() {
  is_show_done = !is_show_done;
  scene["txt_cheater_progress_check"].SetLiteralText(is_show_done ? "hide done" : "show done");
  ShowProgress();
}

void PanelLists::ProgressMouseOver(int record, bool leave) {
  ld.ShCur(leave ? CURSOR_DEFAULT : CURSOR_HAND);
  for (int n = LINE_MAX_COUNT * column_progress + 1; n <= record; ++n) {
    const Obj back = scene[RowName("spr", "progress", n)];
    for (Prop channel : {Prop::kColorR, Prop::kColorG, Prop::kColorB}) {
      const float value = back.Number(channel);
      if (value > kHoverStep) back.Set(channel, leave ? value + kHoverStep : value - kHoverStep);
    }
  }
  scene["spr_cheater_progress_arrow_left"].Set(Prop::kColorR, leave ? 1.f : 0.f);
}

}  // namespace sb
