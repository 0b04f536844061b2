#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sb::bake_audio {

// One meaningful line of a source file, split into words and without its comment.
struct Line {
  std::string where;  // "file:number"
  bool indented = false;
  std::vector<std::string> words;

  // Throws an error that names the file and the line.
  [[noreturn]] void Fail(const std::string& message) const;
  double Number(const std::string& word) const;
};

std::vector<Line> ReadLines(const std::filesystem::path& file);

// The files with this extension, sorted. A folder that does not exist has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

std::vector<std::string> Split(const std::string& text, char separator);
std::uint64_t Hash(std::string_view text);

// The `key=number` words of a line. Unknown keys are refused, so a typing slip cannot silently
// leave a default in force.
class Settings {
 public:
  // `allowed` lists the keys, separated by spaces.
  void Add(const Line& line, const std::string& word, const std::string& allowed);

  double Get(const std::string& key, double fallback) const;
  // The numbers of `key=1,2,3`; empty when the key is absent.
  std::vector<double> List(const std::string& key) const;

 private:
  std::map<std::string, std::vector<double>> values_;
};

}  // namespace sb::bake_audio
