#include "levels/levelext/rm_outsidehouseext/outside_house_ext.h"

#include <string>

#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kBasement[] = "basementext";
constexpr char kJuscelinasHouse[] = "grm_outsidehouseext_juscelinashouseext";
constexpr char kTailorsHouse[] = "grm_outsidehouseext_tailorshouseext";

constexpr char kSnowflake[] = "anm_juscelinasdoorext_snowflakeext";
constexpr char kDoor[] = "anm_juscelinasdoorext_door";
constexpr char kLatchBox[] = "anm_basemententranceext_use_latch";
constexpr char kCellarDoors[] = "anm_basemententranceext_use_snowflakeext";
constexpr char kCapDoor[] = "anm_basemententranceext_use_capdoor";
constexpr char kHandGnome[] = "anm_gardengnomesext_use_handgnome";
constexpr char kAppleGnome[] = "anm_gardengnomesext_use_gnome";
constexpr char kWindow[] = "anm_tailorswindowext_window";
constexpr char kCutter[] = "anm_tailorswindowext_use_glasscutter";

}  // namespace

void OutsideHouseExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitZones();
  InitJuscelinasDoor();
  InitBasementEntrance();
  InitGardenGnomes();
  InitTailorsWindow();
  InitHostedScene();
}

// The window first, then the gnomes, the basement and her door: the order in which the zones are stacked.
void OutsideHouseExt::InitZones() {
  for (const char* zone : {"tailorswindowext", "gardengnomesext", "basemententranceext", "juscelinasdoorext"})
    Zone(zone);
}

// Her door: a latch hangs loose on it, a snowflake of ice is frozen to its panel, and its knocker is gone.
void OutsideHouseExt::InitJuscelinasDoor() {
  const Section door = Zone("juscelinasdoorext");
  door.Take({.item = "latchext", .room_picture = RoomPicture("jucelinadoor_latchext")});
  // The tweezers lift the snowflake off whole, and it goes straight into the bag when there is energy for it.
  door.Use({.item = "tweezersext",
            .need = {kSnowflake, "hh_snowflakeext"},
            .clip = {kSnowflake, "use_tweezers"},
            .end = {Show(RoomPicture("jucelinadoor_snowflakeext"))},
            .enables = {"spr_juscelinasdoorext_snowflakeext"},
            .then = {If({"get_snowflakeext"}, {}, {Run("get_snowflakeext")})}});
  door.Take({.item = "snowflakeext", .room_picture = RoomPicture("jucelinadoor_snowflakeext")});
  door.Use({.item = "doorknockerext",
            .need = {kDoor, "hh_door"},
            .clip = {kDoor, "use_doorknockerex"},
            .end = {Delete(RoomPicture("jucelinadoor")), Delete(RoomPicture("jucelinadoor_doorknockerext")),
                    Show(RoomPicture("jucelinadoor_door_open"))},
            .logic = {OpenPassage(kJuscelinasHouse)}});
}

// The cellar doors under the steps: a box beside them has lost its latch, and the doors are held by a lock
// with an empty plate whose keyhole is the shape of a snowflake.
void OutsideHouseExt::InitBasementEntrance() {
  const Section cellar = Zone("basemententranceext");
  cellar.Use({.item = "latchext",
              .need = {kLatchBox, "hh_box"},
              .clip = {kLatchBox, "use_latch"},
              .end = {Delete(RoomPicture("basemententrance_lib")),
                      Unless({"get_gnomeshandext"}, {Show(RoomPicture("basemententrance_gnomehand"))}),
                      Unless({"get_angelext"}, {Show(RoomPicture("basemententrance_angelext"))})},
              .enables = {"spr_basemententranceext_gnomeshandext", "spr_basemententranceext_angelext"},
              .logic = {Unless({"get_gnomeshandext"}, {Show(Shadow("basemententranceext", "gnomeshandext"))}),
                        Unless({"get_angelext"}, {Show(Shadow("basemententranceext", "angelext"))})}});
  cellar.Take({.item = "gnomeshandext", .room_picture = RoomPicture("basemententrance_gnomehand")});
  cellar.Take({.item = "angelext", .room_picture = RoomPicture("basemententrance_angelext")});

  // The plate goes in first and shows the snowflake's keyhole; the gate to the basement opens on the second
  // of the two, and stays shut once the basement has given up the knocker.
  const Effects open_basement = {When({"use_snowflakeext", "use_lockplateext"},
                                      {Unless({"win_basementext"}, {Enable(SearchGate(kBasement))})})};
  cellar.Use(
      {.item = "snowflakeext",
       .need = {kCellarDoors, "hh_door"},
       .clip = {kCellarDoors, "use_snowflakeext"},
       .end = {Show(RoomPicture("basemententrance_door1_open")), Show(RoomPicture("basemententrance_add")),
               Show(RoomPicture("basemententrance_door2_open")),
               Delete(RoomPicture("basemententrance_door1")), Delete(RoomPicture("basemententrance_door2")),
               Delete(RoomPicture("basemententrance_plate")),
               Delete(RoomPicture("basemententrance_lid_open")),
               Delete(RoomPicture("basemententrance_ribbon"))},
       .logic = open_basement});
  cellar.Use({.item = "lockplateext",
              .need = {kCellarDoors, "hh_door"},
              .begin = {Show(kCapDoor)},
              .clip = {kCapDoor, "use_capdoor"},
              .end = {Delete(kCapDoor), Show("spr_basemententranceext_cap"),
                      Show(RoomPicture("basemententrance_lid_open"))},
              .enables = {"gfx_basemententranceext_snowflakeext_zone"},
              .logic = open_basement});
}

// Three garden gnomes in the snow: one holds the lock plate, one has lost a hand, and the third place,
// beside a wooden apple, is empty.
void OutsideHouseExt::InitGardenGnomes() {
  const Section gnomes = Zone("gardengnomesext");
  gnomes.Take({.item = "lockplateext", .room_picture = RoomPicture("gardengnomes_lockplateext")});
  gnomes.Use({.item = "gnomeshandext",
              .need = {kHandGnome, "hh_handgnome"},
              .clip = {kHandGnome, "use_handgnome"},
              .end = {Show(RoomPicture("gardengnomes_gnome2_hand1_1")),
                      Unless({"get_tweezersext"}, {Show(RoomPicture("gardengnomes_inv_tweezers"))})},
              .enables = {"spr_gardengnomesext_tweezersext"}});
  gnomes.Take({.item = "tweezersext", .room_picture = RoomPicture("gardengnomes_inv_tweezers")});
  // The grumbler takes his place by the apple, and the apple opens for him.
  gnomes.Use({.item = "grumblergnomeext",
              .need = {kAppleGnome, "hh_apple"},
              .clip = {kAppleGnome, "use_gnome"},
              .end = {Show(RoomPicture("gardengnomes_inv_gnome")), Show(RoomPicture("gardengnomes_apple2")),
                      Delete(RoomPicture("gardengnomes_apple1")),
                      Unless({"get_nimbusext"}, {Show(RoomPicture("gardengnomes_halo"))}),
                      Unless({"get_moulinetext2"}, {Show(RoomPicture("gardengnomes_floss2"))})},
              .enables = {"spr_gardengnomesext_nimbusext", "spr_gardengnomesext_moulinetext2"}});
  gnomes.Take({.item = "nimbusext", .room_picture = RoomPicture("gardengnomes_halo")});
  gnomes.Take(
      {.item = "moulinetext2", .set = "moulinetext", .room_picture = RoomPicture("gardengnomes_floss2")});
}

// The tailor's window, shut fast: the cutter scores a circle in its glass, and the window opens from inside.
// His front door is locked for good, and a press on it points to the window.
void OutsideHouseExt::InitTailorsWindow() {
  RemarkOnPress("obj_outsidehouseext_tailorsdoor_bbt", "outsidehouseext_tailorsdoor");
  const Section window = Zone("tailorswindowext");
  auto& cutter = Host<GlassCutter>(window);
  window.Use({.item = "cutterext",
              .need = {kWindow, "hh_window"},
              .clip = {kCutter, "use_glasscutter"},
              .logic = {cutter.Unlock()}});
  // The window opens as the circle closes; nothing is asked of the energy for it.
  cutter.Define(
      {.clip = {kWindow, "opn_window", "aud_see_open_windowext_outsidehouseext"},
       .end = {Hide(kCutter), Show(RoomPicture("tailorswindow_op")), Hide(RoomPicture("tailorswindow")),
               Hide(RoomPicture("tailorswindow_glass")), Delete(RoomPicture("tailorswindow_shadow"))},
       .enables = {kTailorsHouse},
       .logic = {Disable("obj_tailorswindiwext_interactive_root")}});
  window.OnPreOpen({[&cutter] { cutter.PrepareWindow(); }});
}

void OutsideHouseExt::InitHostedScene() { CloseSearchWhenWon(kBasement); }

}  // namespace sb
