/*
 * Reads "id = text" lines from the given files into two tables and gathers the bad lines as
 * errors, so that one run can report many of them. A file's name picks its table, but ids are
 * checked against one map for both, so an id may not stand in each. Rows keep the order of the
 * files and of the lines within them.
 */
#include "tools/bake/string_files.h"

#include <fmt/core.h>

#include <sstream>

#include "tools/bake/parse.h"

namespace sb::bake {
namespace {

constexpr const char* kMainTable = "assets/strings";
constexpr const char* kCollectorsTable = "assets/strings_ce";

// "\n" is a line break, "\s" a space that survives trimming, and any other letter after '\' is itself.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has no letter after it and stays as it is.
    const bool escaped = text[i] == '\\' && i + 1 < text.size();
    const char letter = text[escaped ? ++i : i];
    plain += escaped && letter == 'n' ? '\n' : escaped && letter == 's' ? ' ' : letter;
  }
  return plain;
}

}  // namespace

std::map<std::string, StringRows> ReadStringFiles(const fs::path& root, const std::vector<fs::path>& files,
                                                  std::vector<std::string>& errors) {
  std::map<std::string, StringRows> tables = {{kMainTable, {}}, {kCollectorsTable, {}}};
  std::unordered_map<std::string, SourcePlace> defined;
  for (const fs::path& path : files) {
    StringRows& rows = tables[path.stem().string().ends_with("_ce") ? kCollectorsTable : kMainTable];
    SourcePlace place{fs::proximate(path, root).string()};
    std::istringstream lines(ReadFile(path).value());
    for (std::string line; std::getline(lines, line);) {
      ++place.line;
      line = Trim(line);
      if (line.empty() || line.starts_with('#')) continue;
      const std::size_t equals = line.find('=');
      const std::string id = Trim(line.substr(0, equals));
      if (equals == std::string::npos || Split(id, " \t").size() != 1) {
        errors.push_back(place.Error("expected: id = text"));
      } else if (const auto [first, added] = defined.emplace(id, place); !added) {
        errors.push_back(
            place.Error(fmt::format("\"{}\" is already defined at {}", id, first->second.Text())));
      } else {
        // Trimming comes before unescaping: "Hi\s" keeps its last space, which the other order
        // would strip. Only the first '=' splits the line, so the text may hold more of them.
        rows.emplace_back(id, Unescape(Trim(line.substr(equals + 1))));
      }
    }
  }
  return tables;
}

}  // namespace sb::bake
