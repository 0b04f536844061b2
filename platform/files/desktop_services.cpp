#include "platform/files/desktop_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace sb {
namespace {

constexpr char kUri[] = "<uri>";
constexpr char kFile[] = "<file>";

std::string FileUri(const Path& file) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri;
}

// The game names some files without their ending.
Path FindAsset(const Path& stem) {
  std::error_code ignored;
  for (const char* ending : {"", ".jpg", ".png", ".ogg"}) {
    if (const Path file = Path(stem) += ending; std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return {};
}

}  // namespace

// What to run on the desktops whose name contains `session`.
struct DesktopServices::Recipe {
  std::string_view session;
  Command command;
};

DesktopServices::DesktopServices(Path asset_root, const UserFolders& folders, std::string session,
                                 Launcher launch)
    : asset_root_(std::move(asset_root)),
      documents_(folders.documents),
      pictures_(folders.pictures),
      music_(folders.music),
      session_(std::move(session)),
      launch_(std::move(launch)) {}

bool DesktopServices::OpenUrl(const std::string& url) {
  // xdg-open would as gladly run a local file or take an option.
  return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
         launch_({"xdg-open", url});
}

bool DesktopServices::CopyToDocuments(const std::string& asset, const std::string& file_name) {
  return !Export(asset, file_name, documents_).empty();
}

std::string DesktopServices::SaveFile(const std::string& asset, const std::string& file_name, Shelf shelf) {
  return Export(asset, file_name, shelf == Shelf::kMusic ? music_ : pictures_).string();
}

bool DesktopServices::SetWallpaper(const std::string& asset) {
  return ShowPicture(
      asset, {
                 {"GNOME", {"gsettings", "set", "org.gnome.desktop.background", "picture-uri", kUri}},
                 {"GNOME", {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", kUri}},
                 {"Cinnamon", {"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", kUri}},
                 {"MATE", {"gsettings", "set", "org.mate.background", "picture-filename", kFile}},
                 {"KDE", {"plasma-apply-wallpaperimage", kFile}},
                 {"LXQt", {"pcmanfm-qt", "--set-wallpaper", kFile}},
                 {"LXDE", {"pcmanfm", "--set-wallpaper", kFile}},
             });
}

bool DesktopServices::SetScreensaver(const std::string& asset) {
  return ShowPicture(
      asset, {
                 {"GNOME", {"gsettings", "set", "org.gnome.desktop.screensaver", "picture-uri", kUri}},
                 {"MATE", {"gsettings", "set", "org.mate.screensaver", "picture-filename", kFile}},
                 {"KDE",
                  {"kwriteconfig5", "--file", "kscreenlockerrc", "--group", "Greeter", "--group", "Wallpaper",
                   "--group", "org.kde.image", "--group", "General", "--key", "Image", kUri}},
             });
}

Path DesktopServices::CopyPath(const std::string& asset, const std::string& file_name,
                               const Path& folder) const {
  const Path source = FindAsset(asset_root_ / asset);
  Path name = Path(file_name).filename();
  if (source.empty() || name.empty() || name == "." || name == "..") return {};
  if (name.extension() != source.extension()) name += source.extension();
  return folder / name;
}

Path DesktopServices::Export(const std::string& asset, const std::string& file_name,
                             const Path& folder) const {
  const Path copy = CopyPath(asset, file_name, folder);
  if (copy.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::copy_file(FindAsset(asset_root_ / asset), copy,
                             std::filesystem::copy_options::overwrite_existing, error);
  return error ? Path() : copy;
}

bool DesktopServices::ShowPicture(const std::string& asset, const std::vector<Recipe>& recipes) const {
  // The desktop gets a copy, which outlives the game's folder. A copy that no desktop took goes again: the
  // game then saves the picture under a name of its own and tells the player where it lies, and a second,
  // unnamed copy beside it would only puzzle them. One that was there before may be in a desktop's use.
  std::error_code ignored;
  const bool was_there = std::filesystem::exists(CopyPath(asset, Path(asset).filename(), pictures_), ignored);
  const Path copy = Export(asset, Path(asset).filename(), pictures_);
  if (copy.empty()) return false;
  bool is_shown = false;
  for (Recipe recipe : recipes) {
    if (session_.find(recipe.session) == std::string::npos) continue;
    std::ranges::replace(recipe.command, std::string(kUri), FileUri(copy));
    std::ranges::replace(recipe.command, std::string(kFile), copy.string());
    is_shown |= launch_(recipe.command);
  }
  if (!is_shown && !was_there) std::filesystem::remove(copy, ignored);
  return is_shown;
}

bool LaunchDetached(const DesktopServices::Command& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // A browser may stay open for hours; whenever it ends, it must not linger as a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace sb
