#pragma once

#include <string>

namespace sb {

// Services of the desktop around the game. Each answers whether it worked.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool CopyToDocuments(const std::string& asset, const std::string& file_name) = 0;
  virtual bool SetWallpaper(const std::string& asset) = 0;
  virtual bool SetScreensaver(const std::string& asset) = 0;

  // The player's folder that a saved file goes to.
  enum class Shelf { kPictures, kMusic };
  // Copies an asset there and answers the copy's path; "" when it failed.
  virtual std::string SaveFile(const std::string& asset, const std::string& file_name, Shelf shelf) = 0;
};

}  // namespace sb
