/*
 * Lists the stored players in a fixed number of rows and lets one be selected, added or deleted.
 * The selected row is kept in current, counted from 1: opening sets it to the store's current
 * player, a press moves it, and OK and delete turn it into a name by asking the store again. After
 * a deletion the window either takes up the player the store has settled on or, with none left,
 * asks for a new one, and then redraws itself.
 */
#include "game/interface/windows/player_list_dialog.h"

#include <cstdlib>
#include <vector>

#include "engine/platform/profile_store.h"
#include "game/core/process_state.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/new_player_dialog.h"
#include "game/interface/windows/system_windows.h"

namespace sb {
namespace {

constexpr float kNameSize = 30;
constexpr float kNameWidth = 400;
constexpr float kEmptyRowAlpha = 0.25f;
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f};

std::string RowName(int row) { return "names_" + std::to_string(row); }

}  // namespace

void PlayerListDialog::Init() {
  windows_.Get<MessageBoxDialog>().AddRow("delprofile", MessageBoxDialog::Question([this] { DelProfile(); }));
}

void PlayerListDialog::Open(const std::string& /*param*/) {
  engine.log.Trace("[dialog] Player list.");
  const ProfileStore& store = engine.platform.profiles;
  std::vector<std::string> players = store.Players();
  const bool has_room = std::ssize(players) < profiles_count;
  Control("button_center").SetInput(has_room).SetColor(has_room ? Color{} : kGreyedOut);

  // Pads the list with empty names, so that with two players the rows from 3 on are filled as free
  // ones.
  players.resize(profiles_count);
  int row = 0;
  for (const std::string& player : players) {
    FillRow(++row, player);
    // The check for an empty name keeps the free rows from being marked when the store has no
    // current player.
    const bool selected = !player.empty() && player == store.CurrentPlayer();
    Part("spr", RowName(row) + "_active").SetVisible(selected);
    if (selected) current = row;
  }
}

// Sets each property both ways, because a row that was taken may be free at the next opening.
void PlayerListDialog::FillRow(int row, const std::string& player) const {
  const bool taken = !player.empty();
  Control(RowName(row)).SetInput(taken);
  Part("spr", RowName(row) + "_passive").SetVisible(taken);
  const Obj text = Part("txt", RowName(row));
  if (taken) {
    text.SetLiteralText(player);
  } else {
    text.SetText("str_dialog_profile_new_player");
  }
  ShrinkToWidth(text.SetFontSize(kNameSize).SetAlpha(taken ? 1 : kEmptyRowAlpha), kNameWidth);
}

void PlayerListDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  // atoi gives 0 for text that is no number. Row 0 marks nothing, and SelectedPlayer answers it
  // with an empty name.
  if (button == "name") NameDown(std::atoi(param.c_str()));
  if (button == kLeftButton) OkDown();
  if (button == kCenterButton) NewDown();
  if (button == kRightButton) DeleteDown();
}

// Moves the mark only; the game changes player when OK is pressed.
void PlayerListDialog::NameDown(int row) {
  current = row;
  for (int other = 1; other <= profiles_count; ++other)
    Part("spr", RowName(other) + "_active").SetVisible(other == row);
}

void PlayerListDialog::OkDown() {
  Hide();
  common.ProfileSet(SelectedPlayer());
}

void PlayerListDialog::NewDown() { AskForPlayer("add"); }
void PlayerListDialog::DeleteDown() {
  // The question names the player, since a row may have been pressed by mistake.
  scene["txt_dialog_common"].SetParam(0, SelectedPlayer());
  common.DialogWindowShow(MessageBoxDialog::kName, "delprofile");
}

std::string PlayerListDialog::SelectedPlayer() const {
  const std::vector<std::string> players = engine.platform.profiles.Players();
  // Row 2 is players[1]. A row out of range, such as 0 or one past the last player, gives an empty
  // name instead of a read outside the list.
  return current >= 1 && current <= std::ssize(players) ? players[current - 1] : "";
}

void PlayerListDialog::AskForPlayer(const std::string& form) {
  // Tells the name dialog to reopen this list once the player has been created.
  windows_.Get<NewPlayerDialog>().is_fromdialogprofile = true;
  common.DialogWindowShow(NewPlayerDialog::kName, form);
}

void PlayerListDialog::DelProfile() {
  ProfileStore& store = engine.platform.profiles;
  for (const std::string& player : store.Players()) engine.log.Trace("[dialog] Player: " + player);
  // Taken before the deletion, after which the same row could stand for the next player.
  const std::string player = SelectedPlayer();
  if (store.DeletePlayer(player)) {
    // Or a new player of the same name would be given the record that is still in memory.
    if (process.record_owner == player) process.record_owner.clear();
  } else if (!player.empty()) {
    // Reported only when a player was selected; with an empty name the failed deletion passes
    // without a message.
    engine.bus.Send(Event_Save_Failed{store.LastError()});
  }
  windows_.Hide(MessageBoxDialog::kName);

  // Asks the store again instead of trusting the outcome above, so a failed deletion, with its
  // player still listed, takes the second branch.
  if (store.Players().empty()) {
    if (auto* menu = modules.Find<PlayerNameDisplay>()) menu->SetProfileText("");
    AskForPlayer("new");
  } else {
    common.ProfileSetCurrent();  // The store has kept the current player, or moved on to the first.
  }
  // Comes last, when the store's current player is settled, so that the marks and the selected row
  // follow it.
  Open("");
}

}  // namespace sb
