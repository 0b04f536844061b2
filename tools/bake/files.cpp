/*
 * Reads, writes, lists and names files for the bake. Writing goes through a draft beside the
 * target, which is renamed only once it is complete.
 */
#include "tools/bake/files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sb::bake {

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string, while one that cannot be opened gives nothing.
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (ReadFile(path) == bytes) return;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The thread id keeps drafts of threads running at the same time apart. The draft shares the
  // target's folder, so the rename stays within one folder.
  const fs::path draft = path.string() + ".tmp" + std::to_string(gettid());
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk may show only in the check after it.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(draft, path);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension && entry.is_regular_file()) found.push_back(entry.path());
  }
  // Folders are listed in no fixed order.
  std::ranges::sort(found);
  return found;
}

std::string ContentHash(std::string_view bytes) {
  constexpr std::size_t kDigits = 20;
  gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                              bytes.size());
  // Keeps 20 of the 32 hex digits of the MD5 sum.
  std::string name(digest, kDigits);
  g_free(digest);
  return name;
}

}  // namespace sb::bake
