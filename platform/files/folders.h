#pragma once

#include "platform/files/file_system.h"

namespace sb {

// Where the player's own files go.
struct UserFolders {
  Path data;       // players and their saved games
  Path config;     // settings
  Path documents;  // what the extras copy out and has no folder of its own
  Path pictures;   // wallpapers and art copied out of the extras
  Path music;      // the soundtrack

  // The XDG folders of the user.
  static UserFolders Standard();
  // Everything below one folder, as --data-dir asks.
  static UserFolders Below(const Path& folder);
};

// The folder that holds "assets/": beside the program in a build tree, in share/snowbound once installed.
// Throws when there is none.
Path FindAssetRoot();

// A new, empty folder that is removed with all its contents when this goes out of scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace sb
