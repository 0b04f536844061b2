#include "engine/input/keys.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/dialogs/system_dialog.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr char kMainMenu[] = "rm_menu";
constexpr float kEntranceSeconds = 2;

void Visit(Driver& driver, const std::string& screen) {
  LevelOf(driver).cmn.GotoRoom(screen);
  driver.Wait(kEntranceSeconds);
}

}  // namespace

void TourDialogs(Driver& driver, Album& album, const std::string& prefix) {
  auto& windows = dynamic_cast<SystemWindows&>(*LevelOf(driver).modules.Find<SystemDialogs>());
  const auto show = [&](const std::string& dialog, const std::string& row) {
    windows.Show(dialog, row);
    driver.Wait(1);
    album.Take(prefix + "dialog-" + dialog + (row.empty() ? "" : "-" + row));
    windows.Hide(dialog);
    driver.Wait(1);
  };
  // The windows that show one of several notices are shown once for each.
  for (const auto& dialog : windows.Dialogs()) {
    if (dialog.first != MessageBoxDialog::kName && dialog.first != SystemDialog::kName)
      show(dialog.first, "");
  }
  for (const auto& row : windows.Get<MessageBoxDialog>().Rows()) show(MessageBoxDialog::kName, row.first);
  if (windows.Dialogs().contains(SystemDialog::kName)) {
    for (const auto& row : SystemDialog::Buttons()) show(SystemDialog::kName, row.first);
  }
}

void TourMenu(Driver& driver, Album& album) {
  driver.Wait(kEntranceSeconds);
  const std::string opening = driver.Room();
  album.Take("menu-" + opening);

  Visit(driver, kMainMenu);
  driver.Type("Robin");
  driver.Key(keys::kEnter);
  driver.Wait(kEntranceSeconds);
  album.Take("menu-" + driver.Room());

  for (const std::string& screen : driver[RoomManager::hub].Children()) {
    if (screen == opening || !screen.starts_with("rm_")) continue;
    Visit(driver, screen);
    album.Take("menu-" + screen);
    if (LevelOf(driver).interface.GetDialogVideoActive()) Film(driver, album, "menu-" + screen);
    Visit(driver, kMainMenu);
  }
  TourDialogs(driver, album, "");
}

}  // namespace sb
