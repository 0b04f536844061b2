#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tools/gallery/album.h"

namespace sb {

// The player who plays the story, and the one who plays the bonus chapter and opens the extras.
inline constexpr char kStoryPlayer[] = "Robin";
inline constexpr char kBonusPlayer[] = "Ann";
inline constexpr char kMainMenu[] = "rm_menu";
inline constexpr char kCredits[] = "rm_credits";
// Long enough for a screen's entrance, and for a window's or a tab's fade.
inline constexpr float kEntranceSeconds = 2;
inline constexpr float kFadeSeconds = 1;

// Lets the running cut-scene play out, taking "<name>-1", "<name>-2" and so on.
void Film(Driver& driver, Album& album, const std::string& name);
// The same for a film, or a screen, that runs by itself rather than over the game, as long as `is_playing`.
void Film(Driver& driver, Album& album, const std::string& name, const std::function<bool()>& is_playing);
// From the start of the process: the first screen, then the main menu, where it makes the story's player.
// Each is taken as "<prefix>menu-<screen>"; returns the first screen.
std::string EnterMainMenu(Driver& driver, Album& album, const std::string& prefix);
// From the start of the process: every screen of the menu level, then every system dialog.
void TourMenu(Driver& driver, Album& album);
// Every system dialog that is loaded, each of its notices once, as "<prefix>dialog-<name>[-<row>]".
void TourDialogs(Driver& driver, Album& album, const std::string& prefix);
// Begins the story and watches the test bot play it until `last_step` is done.
void TourStory(Driver& driver, Album& album, const std::string& last_step);
// Begins the bonus chapter from the main menu and watches the bot play it until `last_step` is done. Returns
// what stopped the bot short of it, if anything: the pictures up to there are taken all the same.
std::optional<std::string> TourBonus(Driver& driver, Album& album, const std::string& last_step);
// With both stories won: the extras hub, each of its tabs and screens, a replay of a game and of a scene, the
// secret game's rooms and the expedition's pages and one of its places.
void TourExtras(Driver& driver, Album& album);
// A game of its own on the simulated phone: its menu, its dialogs, shop and panels, the first room and the
// developers' touch menu, as "phone-..." pictures.
void TourPhone(const Driver::GameFactory& make_game, DriverOptions options,
               const std::filesystem::path& folder, const std::string& filter);

}  // namespace sb
