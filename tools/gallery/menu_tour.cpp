#include <functional>

#include "engine/input/keys.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/dialogs/coin_check_dialog.h"
#include "game/port/dialogs/consent_dialogs.h"
#include "game/port/dialogs/system_dialog.h"
#include "game/port/panels/port_shop.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

void Visit(Driver& driver, const std::string& screen) {
  LevelOf(driver).cmn.GotoRoom(screen);
  driver.Wait(kEntranceSeconds);
}

// The first screen shows its cards and then a film, which the main menu's entrance cut short. It starts
// them over on a second visit.
void FilmOpening(Driver& driver, Album& album, const std::string& opening) {
  constexpr float kMostCardSeconds = 20;
  LevelOf(driver).cmn.GotoRoom(opening);
  int card = 0;
  for (float waited = 0; waited < kMostCardSeconds && !LevelOf(driver).interface.GetDialogVideoActive();
       waited += kEntranceSeconds) {
    driver.Wait(kEntranceSeconds);
    album.Take("menu-" + opening + "-card-" + std::to_string(++card));
  }
  if (LevelOf(driver).interface.GetDialogVideoActive()) Film(driver, album, "menu-" + opening);
  Visit(driver, kMainMenu);
}

// The reader with the privacy policy and with the terms, which run longer than its view: those are taken
// again with the knob dragged to the foot of its trough, as a finger would.
template <typename Show>
void TourLegalTexts(Driver& driver, PrivacyDialog& reader, const Show& show) {
  reader.type = "policy";
  show(PrivacyDialog::kName, reader.type);
  reader.type = "terms";
  show(PrivacyDialog::kName, reader.type, [&] {
    constexpr char kKnob[] = "obj_dialog_privacy_scroll_button";
    const Vec2 knob = driver.PointOf(kKnob);
    driver.Drag(knob, knob + Vec2{0, PrivacyDialog::kViewHeight});
    driver.Wait(kFadeSeconds);
    return std::string("end");
  });
}

}  // namespace

void TourDialogs(Driver& driver, Album& album, const std::string& prefix) {
  auto& windows = dynamic_cast<SystemWindows&>(*LevelOf(driver).modules.Find<SystemDialogs>());
  // `then` acts on the window once it is taken, and says what to call the picture it leaves, if any.
  const auto show = [&](const std::string& dialog, const std::string& row,
                        const std::function<std::string()>& then = {}) {
    windows.Show(dialog, row);
    driver.Wait(1);
    const std::string name = prefix + "dialog-" + dialog + (row.empty() ? "" : "-" + row);
    album.Take(name);
    if (then) album.Take(name + "-" + then());
    // With whatever it opened over itself, which would lie under the next pictures otherwise. The notice of
    // another game puts the phone's bars away while it shows, and only its own way out gives them back.
    if (windows.IsShown(PromoDialog::kName)) windows.Close(PromoDialog::kName);
    for (const auto& opened : windows.Dialogs()) {
      if (windows.IsShown(opened.first)) windows.Hide(opened.first);
    }
    driver.Wait(1);
  };
  // The windows that show one of several notices are shown once for each. The coin confirmation asks about
  // the action that waits for it, which a press on the hint, skip or reset button leaves it; the reader
  // shows whichever text the gear's button chose; the shop is taken with the phone's panels, filled as the
  // phone fills it.
  for (const auto& dialog : windows.Dialogs()) {
    if (dialog.first == CoinCheckDialog::kName) {
      for (const char* action : CoinCheckDialog::kActions) {
        LevelOf(driver).port_common.coincheck_event = action;
        show(dialog.first, action);
      }
    } else if (dialog.first == PrivacyDialog::kName) {
      TourLegalTexts(driver, windows.Get<PrivacyDialog>(), show);
    } else if (dialog.first != MessageBoxDialog::kName && dialog.first != SystemDialog::kName &&
               dialog.first != PortShop::kName) {
      show(dialog.first, "");
    }
  }
  for (const auto& row : windows.Get<MessageBoxDialog>().Rows()) show(MessageBoxDialog::kName, row.first);
  if (windows.Dialogs().contains(SystemDialog::kName)) {
    for (const auto& row : SystemDialog::Buttons()) show(SystemDialog::kName, row.first);
  }
}

std::string EnterMainMenu(Driver& driver, Album& album, const std::string& prefix) {
  driver.Wait(kEntranceSeconds);
  const std::string opening = driver.Room();
  album.Take(prefix + "menu-" + opening);

  Visit(driver, kMainMenu);
  driver.Type(kStoryPlayer);
  driver.Key(keys::kEnter);
  driver.Wait(kEntranceSeconds);
  album.Take(prefix + "menu-" + driver.Room());
  return opening;
}

void TourMenu(Driver& driver, Album& album) {
  const std::string opening = EnterMainMenu(driver, album, "");
  FilmOpening(driver, album, opening);

  for (const std::string& screen : driver[RoomManager::hub].Children()) {
    if (screen == opening || !screen.starts_with("rm_")) continue;
    Visit(driver, screen);
    album.Take("menu-" + screen);
    if (LevelOf(driver).interface.GetDialogVideoActive()) {
      Film(driver, album, "menu-" + screen);
    } else if (screen == kCredits) {
      // The credits roll by themselves, and then go back.
      Film(driver, album, "menu-" + screen, [&] { return driver.Room() == kCredits; });
    }
    Visit(driver, kMainMenu);
  }
  TourDialogs(driver, album, "");
}

}  // namespace sb
