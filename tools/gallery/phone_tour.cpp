/*
 * Photographs the game as it looks on a phone, from the first screen through the main menu, its
 * dialogs and the phone's panels to the story's first room. TourPhone drives a game of its own,
 * and the same panels are taken twice, over the menu and over the story. The filter only limits
 * which pictures are written; the whole route is walked regardless.
 */
#include <array>

#include "engine/input/keys.h"
#include "game/core/optional_modules.h"
#include "game/interface/interface.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr float kEntranceSeconds = 2;
constexpr float kFadeSeconds = 1;
constexpr float kLongestFilmSeconds = 120;
constexpr char kMainMenu[] = "rm_menu";
// The panels that the phone opens over the game by their kind alone.
constexpr std::array kPanels = {"energy_panel", "coins_panel", "loading"};
// The touch menu's button that opens its list of the walkthrough's steps.
constexpr char kTouchMenuList[] = "wnd_dialog_cheater_progress";

SimulatedPhone& PhoneOf(Driver& driver) { return *driver.GetPlatform().Phone(); }

// Each as "<prefix><panel>".
void TourPanels(Driver& driver, Album& album, const std::string& prefix) {
  for (const std::string panel : kPanels) {
    // Each panel is hidden again before the next is shown, so that no two share a picture. The
    // caller's prefix keeps the rounds apart: "phone-menu-loading" and "phone-story-loading".
    PhoneOf(driver).OpenPanel(panel, "show", 0);
    driver.Wait(kFadeSeconds);
    album.Take(prefix + panel);
    PhoneOf(driver).OpenPanel(panel, "hide", 0);
    driver.Wait(kFadeSeconds);
  }
  // TourDialogs passes over the shop, so this is where it is taken. It is closed by its own button
  // rather than by a "hide".
  PhoneOf(driver).OpenPanelWith("shop", "show", "");
  driver.Wait(kFadeSeconds);
  album.Take(prefix + "shop");
  driver.Click("obj_shop_button_close");
  driver.Wait(kFadeSeconds);
}

// Leaves the list open, so it has to come after every other picture of the tour.
void TourTouchMenu(Driver& driver, Album& album) {
  driver.Click("spr_dialog_cheater_visible");
  driver.Wait(kFadeSeconds);
  album.Take("phone-touch-menu");
  driver.Click(kTouchMenuList);
  driver.Wait(kFadeSeconds);
  album.Take("phone-touch-menu-list");
}

}  // namespace

void TourPhone(const Driver::GameFactory& make_game, DriverOptions options,
               const std::filesystem::path& folder, const std::string& filter) {
  // These must be set before the driver is built, which receives the options in its constructor.
  // The options are a copy, so the caller's stay as they were.
  options.config.Set("platform", "android");
  options.config.Set("free_to_play", "true");
  options.config.Set("phone.consent", "true");
  options.config.Set("debug", "1");
  options.config.Set(kTouchMenuSetting, "1");
  Driver driver(make_game, options);
  Album album(driver, folder, filter);

  driver.Wait(kEntranceSeconds);
  album.Take("phone-menu-" + driver.Room());
  LevelOf(driver).cmn.GotoRoom(kMainMenu);
  driver.Wait(kEntranceSeconds);
  driver.Type("Robin");
  driver.Key(keys::kEnter);
  driver.Wait(kEntranceSeconds);
  album.Take("phone-menu-" + driver.Room());
  TourDialogs(driver, album, "phone-");
  TourPanels(driver, album, "phone-menu-");

  // The story's first room, once its opening film has played.
  BeginStory(LevelOf(driver), "Robin");
  // The room is photographed only after the film, which would otherwise still be showing over it.
  driver.WaitUntil([&] { return !LevelOf(driver).interface.GetDialogVideoActive(); }, "the end of the film",
                   kLongestFilmSeconds);
  driver.Wait(kEntranceSeconds);
  album.Take("phone-story-" + driver.Room());
  TourPanels(driver, album, "phone-story-");
  TourTouchMenu(driver, album);
}

}  // namespace sb
