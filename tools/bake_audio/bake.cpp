#include "tools/bake_audio/bake.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

#include "tools/bake_audio/library.h"
#include "tools/bake_audio/mixer.h"
#include "tools/bake_audio/ogg.h"
#include "tools/common/parallel.h"

namespace sb::bake_audio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = ".baked";
constexpr float kQuality = 0.4F;
// The coding errors at the two ends of a loop differ, and a dull hum does not hide the step.
constexpr float kAmbienceQuality = 0.9F;

// Sound name to the hash of everything its file was made from.
using Manifest = std::map<std::string, std::string>;

struct Job {
  const Recipe* row;
  SoundKind kind;
  fs::path cached;
};

// Writes under a private name and renames, so nobody ever sees half a file.
template <typename Writer>
void Publish(const fs::path& file, const Writer& write) {
  fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + "." + std::to_string(std::random_device()()) + ".tmp";
  write(draft);
  fs::rename(draft, file);
}

Manifest ReadManifest(const fs::path& file) {
  Manifest manifest;
  std::ifstream in(file);
  for (std::string name, hash; in >> name >> hash;) manifest[name] = hash;
  return manifest;
}

void WriteManifest(const Manifest& manifest, const fs::path& file) {
  Publish(file, [&](const fs::path& draft) {
    std::ofstream out(draft);
    for (const auto& [name, hash] : manifest) out << name << ' ' << hash << '\n';
  });
}

Manifest HashSounds(const Library& library, const BakeOptions& options) {
  const std::string tools =
      options.tool_version + " " + std::to_string(fs::file_size(options.sound_font)) + " ";
  Manifest manifest;
  for (const auto& [name, row] : library.sounds()) {
    const std::string kind = std::to_string(static_cast<int>(KindOf(name)));
    manifest[name] = std::to_string(Hash(tools + kind + library.Describe(row)));
  }
  return manifest;
}

size_t RemoveStale(const Manifest& wanted, const fs::path& output) {
  size_t removed = 0;
  for (const fs::path& file : ListFiles(output, ".ogg")) {
    const std::string name = file.lexically_relative(output).replace_extension().generic_string();
    if (!wanted.contains(name) && fs::remove(file)) ++removed;
  }
  return removed;
}

}  // namespace

BakeReport Bake(const BakeOptions& options) {
  const Library library(options.sources);
  const fs::path manifest_file = options.output / kManifestName;
  const Manifest wanted = HashSounds(library, options);
  Manifest present = ReadManifest(manifest_file);

  std::map<fs::path, fs::path> copies;
  std::set<fs::path> queued;
  std::vector<Job> jobs;
  for (const auto& [name, hash] : wanted) {
    const fs::path target = options.output / (name + ".ogg");
    if (present[name] == hash && fs::exists(target)) continue;
    const fs::path cached = copies[target] = options.cache / (hash + ".ogg");
    if (!fs::exists(cached) && queued.insert(cached).second) {
      jobs.push_back({&library.sounds().at(name), KindOf(name), cached});
    }
  }

  // The long jobs go first, so that the short ones fill the gaps at the end.
  std::ranges::stable_sort(jobs, std::greater(), &Job::kind);
  ParallelFor(jobs.size(), [&](size_t index) {
    const Job& job = jobs[index];
    if (fs::exists(job.cached)) return;  // Another bake got there in the meantime.
    const Wave wave = RenderSound(library, *job.row, job.kind, options.sound_font);
    const float quality = job.kind == SoundKind::kAmbience ? kAmbienceQuality : kQuality;
    Publish(job.cached, [&](const fs::path& draft) { WriteOgg(wave, quality, draft); });
  });

  if (!copies.empty() || present != wanted) {
    fs::remove(manifest_file);  // If the copying is cut short, the next bake trusts nothing.
    for (const auto& copy : copies) {
      Publish(copy.first, [&](const fs::path& draft) { fs::copy_file(copy.second, draft); });
    }
    WriteManifest(wanted, manifest_file);
  }
  return {jobs.size(), copies.size(), RemoveStale(wanted, options.output)};
}

}  // namespace sb::bake_audio
