/*
 * Works out the folders for the player's files and for the assets, from the environment, the user
 * database, the desktop's own list of folders and the program's location. The user's folders are
 * only computed as paths here, not created. The temporary folder is the exception: it is made by
 * the constructor and deleted by the destructor.
 */
#include "platform/files/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace sb {
namespace {

// The XDG rules treat an empty or relative value as unset.
Path FolderFromEnvironment(const char* variable, const Path& fallback) {
  const char* value = std::getenv(variable);
  return value && Path(value).is_absolute() ? Path(value) : fallback;
}

Path Home() {
  // The result is null for a user without an entry, and then the current folder stands in.
  const passwd* user = getpwuid(getuid());
  return FolderFromEnvironment("HOME", user ? user->pw_dir : ".");
}

// The user's folders have translated names on many desktops, which user-dirs.dirs records.
std::optional<Path> UserDir(const Path& home, const Path& config, const std::string& name) {
  // The opening quote is part of the key. With "MUSIC", the line XDG_MUSIC_DIR="$HOME/Music"
  // leaves $HOME/Music once key and closing quote are cut off.
  const std::string key = "XDG_" + name + "_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // The slash is cut off along with $HOME, because appending a path that starts with one would
    // replace the home folder.
    if (value.starts_with(kHome)) return home / value.substr(kHome.size());
    if (value.starts_with('/')) return value;
  }
  // A missing file ends here too, since the loop then reads no line.
  return std::nullopt;
}

}  // namespace

UserFolders UserFolders::Standard() {
  const Path home = Home();
  // Needed before the lookups below, as user-dirs.dirs lies in this folder.
  const Path config = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config");
  constexpr char kOwnFolder[] = "Snowbound";
  const Path documents = UserDir(home, config, "DOCUMENTS").value_or(home / "Documents");
  // Pictures and music go to the documents when the desktop names no folder for them.
  return {.data = FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / "snowbound",
          .config = config / "snowbound",
          .documents = documents / kOwnFolder,
          .pictures = UserDir(home, config, "PICTURES").value_or(documents) / kOwnFolder,
          .music = UserDir(home, config, "MUSIC").value_or(documents) / kOwnFolder};
}

UserFolders UserFolders::Below(const Path& folder) {
  // Made absolute so that a later change of the working folder does not move the files.
  const Path root = std::filesystem::absolute(folder);
  return {.data = root,
          .config = root,
          .documents = root / "documents",
          .pictures = root / "pictures",
          .music = root / "music"};
}

Path FindAssetRoot() {
  std::error_code error;
  // The link names the running program wherever it was started from. For /usr/bin/game the loop
  // tries /usr/bin, then /usr/share/snowbound.
  const Path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const Path& root : {beside, beside.parent_path() / "share/snowbound"}) {
    if (std::filesystem::is_directory(root / "assets", error)) return root;
  }
  throw std::runtime_error("the game's assets are missing: there is no folder " +
                           (beside / "assets").string());
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "snowbound-XXXXXX";
  // mkdtemp writes the name it chose over the X's in this same string, which is why the path is
  // taken from it afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is dropped.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sb
