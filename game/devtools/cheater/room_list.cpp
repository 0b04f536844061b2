/*
 * Lays out rows in numbered columns, a page at a time, and ties each row's press and hover to the
 * game. ShowRooms decides which rows fit and hands them to AddRoomRecord, whose handlers travel to
 * the place, tint the row and show the picture. The preview sprite is created on first need and
 * afterwards only detached and attached again.
 */
#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/panel_lists.h"
#include "game/devtools/cheater/place_pictures.h"
#include "game/hubs.h"

// The list of rooms, each with its zones in the level designers' mode, and the picture of the place under
// the pointer.
namespace sb {
namespace {

constexpr char kPreview[] = "cheater_zrm_preview";
constexpr Vec2 kPreviewPlace{683, 384};
constexpr float kPreviewShift = 350;

}  // namespace

void PanelLists::ShowRooms(std::optional<int> shift) {
  if (!shift) {
    column_room = 0;
    ResetList("room");
  }
  const int k = shift.value_or(0);
  const std::vector<std::string> rooms = game.room_names;
  const int count = static_cast<int>(rooms.size());
  // Starts one short, so the first row already exceeds LINE_MAX_COUNT * column and opens column k
  // + 1. With 20 lines to a column and k = 1, the loop begins at room 21 in column 2.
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
      // The + 1 stands for this zone's own row, which is counted in `zones` only once it is known
      // to fit. On a full page the break leaves just the zone loop; `cut` then ends the room loop.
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
  // Red is not passed on: each tint above has it at 1, and HoverRecord uses that channel for its
  // highlight, setting it to 0 on entry and back to 1 on leaving. A tint with less red would be
  // lost after the first hover.
  record.color_g = tint.g;
  record.color_b = tint.b;
  const std::string place = is_zone ? zone : room_name;
  record.event_mdown = [this, room_name, zone, is_zone] {
    // A zone is opened directly only from within its room; from elsewhere the press goes to the
    // room, and another press is needed for the zone.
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
  // The picture goes to the half of the field away from the pointer, so it does not cover the rows
  // being read. On a field 1366 wide its centre is at x 333 or 1033.
  const float x = engine.GetInput().Pointer().x > kFieldSize.x / 2 ? kFieldSize.x / 2 - kPreviewShift
                                                                   : kFieldSize.x / 2 + kPreviewShift;
  preview.SetPos({x, kPreviewPlace.y});
}

void PanelLists::ButMouseLeaveZRM() { scene[kPreview].Detach(); }

}  // namespace sb
