// What the hub hands to the desktop: the concept art, wallpapers and soundtrack saved or set as the
// player confirms in the common dialog. A save or set that works is seen where it lands, so the hub says
// nothing of it; one that fails is told in the common dialog.

#include <fmt/format.h>

#include "engine/platform/desktop.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "levels/menu/rm_extra/extra.h"

namespace sb {
namespace {

constexpr char kContent[] = "assets/levels/menu/rm_extra/content/";

}  // namespace

void Extra::Ask(const std::string& row) {
  engine.SetCursor(CURSOR_DEFAULT);
  common.DialogWindowShow("common", row);
}

void Extra::Saveart() { Ask("save_conceptart"); }
void Extra::Setwallpaper() { Ask("set_wallpaper"); }
void Extra::Savemusic() { Ask("save_music"); }
void Extra::SetScreensaver() {
  Ask(engine.config.PlatformKind() == "mac" ? "setscreensaver_walp" : "setscreensaver");
}

void Extra::Report(const std::string& row, const std::string& where) {
  common.DialogWindowShow("common", row);
  if (const Obj text = scene["txt_dialog_common"]; text.Exists() && !where.empty()) text.SetParam(0, where);
}

void Extra::SaveFile(const std::string& asset, const std::string& file_name, Desktop::Shelf shelf) {
  if (engine.platform.desktop.SaveFile(asset, file_name, shelf).empty()) return Report("save_failed", "");
  common.DialogWindowHide("common");
}

// A desktop that cannot take a wallpaper gets the picture saved for the player to set, and is told where,
// since what was asked for did not happen.
void Extra::SetWallpaperOrSave(const std::string& name) {
  if (engine.platform.desktop.SetWallpaper(kContent + name)) return common.DialogWindowHide("common");
  const std::string saved =
      engine.platform.desktop.SaveFile(kContent + name, "Snowbound " + name, Desktop::Shelf::kPictures);
  Report(saved.empty() ? "save_failed" : "wallpaper_saved", saved);
}

void Extra::RegisterRows() {
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  if (!windows) return;
  MessageBoxDialog& box = windows->Get<MessageBoxDialog>();
  // The names of the copies come from our own lists, never from saved data.
  box.AddRow("save_conceptart", MessageBoxDialog::Question([this] {
               const std::string name = fmt::format("art_{}", current_["art"]);
               SaveFile(kContent + name, "Snowbound " + name, Desktop::Shelf::kPictures);
             }));
  box.AddRow("set_wallpaper", MessageBoxDialog::Question([this] {
               const std::string name = fmt::format("wallpaper_{}", current_["wallpaper"]);
               SetWallpaperOrSave(name);
             }));
  box.AddRow("save_music", MessageBoxDialog::Question([this] {
               SaveFile(SoundtrackAsset(current_track_), "Snowbound " + Soundtrack(current_track_),
                        Desktop::Shelf::kMusic);
             }));
  box.AddRow("setscreensaver_walp", MessageBoxDialog::Question([this] {
               const std::string name = fmt::format("wallpaperscreensaver_{}", current_["screensaver"]);
               SetWallpaperOrSave(name);
             }));
  // These desktops have no screensaver files: the row says so instead of asking.
  for (const char* row : {"setscreensaver", "save_failed", "wallpaper_saved"}) {
    box.AddRow(row, MessageBoxDialog::Notice());
  }
}

}  // namespace sb
