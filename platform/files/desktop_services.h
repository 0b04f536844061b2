#pragma once

#include <functional>
#include <vector>

#include "engine/platform/desktop.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"

namespace sb {

// Links, exported files and the wallpaper on a freedesktop system. Other programs are started with a list of
// arguments and never through a shell, so no link or name can become a command.
class DesktopServices : public Desktop {
 public:
  using Command = std::vector<std::string>;
  // Starts a program and answers whether that worked.
  using Launcher = std::function<bool(const Command&)>;

  // `session` is the value of XDG_CURRENT_DESKTOP.
  DesktopServices(Path asset_root, const UserFolders& folders, std::string session, Launcher launch);

  bool OpenUrl(const std::string& url) override;
  bool CopyToDocuments(const std::string& asset, const std::string& file_name) override;
  bool SetWallpaper(const std::string& asset) override;
  // These desktops have no screensaver files: the picture goes on the lock screen.
  bool SetScreensaver(const std::string& asset) override;
  std::string SaveFile(const std::string& asset, const std::string& file_name, Shelf shelf) override;

 private:
  struct Recipe;
  // Where a copy of the asset under that name goes; empty for no asset or no name.
  Path CopyPath(const std::string& asset, const std::string& file_name, const Path& folder) const;
  // Answers the copy; empty on failure.
  Path Export(const std::string& asset, const std::string& file_name, const Path& folder) const;
  bool ShowPicture(const std::string& asset, const std::vector<Recipe>& recipes) const;

  Path asset_root_;
  Path documents_;
  Path pictures_;
  Path music_;
  std::string session_;
  Launcher launch_;
};

// A launcher that lets the program run on by itself.
bool LaunchDetached(const DesktopServices::Command& command);

}  // namespace sb
