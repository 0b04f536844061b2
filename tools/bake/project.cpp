/*
 * Turns the sources below a project root into the files that the game loads. BakeProject reads the
 * art library, bakes scene and library files in parallel, then goes on in one thread: the Linker
 * joins the results into modules, and Output writes modules, pictures and string tables. The steps
 * share one list of errors, and only an empty list at the end allows stale files to be removed.
 * Output tells stale files by the paths it has noted, so removal has to follow the last write.
 */
#include "tools/bake/project.h"

#include "tools/bake/image_file.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/assets/codec.h"
#include "tools/bake/parse.h"
#include "tools/bake/scene_builder.h"
#include "tools/bake/string_files.h"
#include "tools/common/parallel.h"

namespace sb::bake {
namespace {

// The order counts: BakeProject links files in it, so it decides which of two equal names is
// reported as the first.
std::vector<fs::path> FindSources(const fs::path& root, std::string_view extension) {
  std::vector<fs::path> sources;
  for (const char* folder : {"game", "levels", "tests/fixtures"}) {
    std::ranges::copy(FindFiles(root / folder, extension), std::back_inserter(sources));
  }
  return sources;
}

// Runs job(0) to job(count - 1) on all cores, and gives what they threw in that order.
std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // Each job writes to a slot of its own, so the threads need no lock and the messages come out by
  // index, not by time of finish.
  std::vector<std::string> errors(count);
  ParallelFor(count, [&](std::size_t index) {
    try {
      job(index);
    } catch (const std::exception& error) {
      errors[index] = error.what();
    }
  });
  std::erase(errors, "");
  return errors;
}

// Modules that are loaded together share one set of names: those of a level, and those of no level.
// A test fixture is loaded on its own.
std::string NameSpaceOf(const std::string& module) {
  // With four parts, "assets/levels/attic/hall" gives "attic". "assets/levels/common/hall" and
  // "assets/menu" give "", the shared set, and "assets/fixtures/door" gives its whole path.
  const std::vector<std::string> folders = Split(module, "/");
  if (folders.size() > 3 && folders[1] == "levels" && folders[2] != "common") return folders[2];
  return folders.size() > 1 && folders[1] == "fixtures" ? module : "";
}

// Joins the files' objects into modules, and notes names that are used twice.
class Linker {
 public:
  explicit Linker(std::vector<std::string>& errors) : errors_(errors) {
    // Creates the entry, so the resources module exists even when nothing is exported. BakeProject
    // relies on that when it takes one off the module count.
    modules_[std::string(kResourcesPath)];
  }

  void Add(BakedFile file) {
    // An alternative gets a set of names under its own path, so it may repeat those of the module
    // it replaces.
    const std::string name_space = file.is_alternative ? file.module : NameSpaceOf(file.module);
    if (!file.module.empty()) Append(file.module, name_space, std::move(file.scene));
    const std::string resources(kResourcesPath);
    Append(resources, NameSpaceOf(resources), std::move(file.resources));
  }

  const std::map<std::string, SceneData>& modules() const { return modules_; }

 private:
  void Append(const std::string& module, const std::string& name_space, ObjectList list) {
    std::vector<ObjectData>& objects = modules_[module].objects;
    auto& names = names_[name_space];
    // Parents are indices into the file's own list, so they move up by what the module already
    // holds: after 10 objects, parent 2 becomes 12, while a root keeps -1.
    const auto base = static_cast<int>(objects.size());
    for (int i = 0; i < list.size(); ++i) {
      ObjectData& object = list.objects[i];
      // A name that is taken keeps its first place, and the later object is still appended, so
      // that the indices of the file's other objects stay right.
      const auto [first, added] = names.emplace(object.name, list.places[i]);
      if (!added && !object.name.starts_with('~')) {
        errors_.push_back(list.places[i].Error(
            fmt::format("\"{}\" is already defined at {}", object.name, first->second.Text())));
      }
      if (object.parent >= 0) object.parent += base;
      objects.push_back(std::move(object));
    }
  }

  std::vector<std::string>& errors_;
  std::map<std::string, SceneData> modules_;
  std::map<std::string, std::unordered_map<std::string, SourcePlace>> names_;
};

// The output folder, which other build steps write to as well.
class Output {
 public:
  Output(fs::path folder, const PictureStore& pictures) : folder_(std::move(folder)), pictures_(pictures) {
    fs::create_directories(folder_ / kPictureFolder);
  }

  void Write(const std::string& path, std::string_view extension, const std::string& bytes) {
    WriteFile(*current_.insert(folder_ / (path + std::string(extension))).first, bytes);
  }

  void AddPictures(const std::vector<ObjectData>& objects) {
    for (const ObjectData& object : objects) {
      if (object.video) AddPictures(object.video->parts);
      if (!object.picture) continue;
      // Has to be asked before Fetch, which notes the path; a picture shared by several objects
      // then counts once.
      picture_count_ += current_.contains(folder_ / object.picture->file) ? 0 : 1;
      Fetch(object.picture->file);
      Fetch(object.picture->file + std::string(kMaskExtension));
      if (IsKeepsake(object)) Keep(object);
    }
  }

  void RemoveStaleFiles() const {
    std::vector<fs::path> ours(fs::directory_iterator(folder_ / kPictureFolder), {});
    for (const std::string_view extension : {kSceneExtension, kStringsExtension}) {
      std::ranges::copy(FindFiles(folder_ / "assets", extension), std::back_inserter(ours));
    }
    for (const fs::path& path : ours) {
      if (!current_.contains(path)) fs::remove(path);
    }
  }

  int picture_count() const { return picture_count_; }

 private:
  // A picture named under a "content" folder is one that players may save as a file of their own, so it
  // is also kept whole under its name, as a photograph.
  static bool IsKeepsake(const ObjectData& object) {
    // Needs object.picture to be set. Only opaque pictures qualify, as JPEG has no transparency.
    return object.name.starts_with("assets/") && object.name.find("/content/") != std::string::npos &&
           object.picture->opaque;
  }
  void Keep(const ObjectData& object) {
    const fs::path target = *current_.insert(folder_ / (object.name + ".jpg")).first;
    fs::create_directories(target.parent_path());
    std::error_code ignored;
    // Makes the write below start a new file rather than go into an old one, which would also
    // change any other path hard-linked to it.
    fs::remove(target, ignored);
    const fs::path source = pictures_.CachedFile(object.picture->file);
    // A plain picture may have been stored in the game's own format, which other programs cannot read.
    WriteFile(target,
              source.extension() == ".jpg" ? ReadFile(source).value() : EncodeJpeg(LoadImage(source)));
  }

  // A file named after its content is right if it is there at all.
  void Fetch(const std::string& path) {
    const fs::path target = folder_ / path;
    // The path is noted before the test for the file, so that one left from an earlier run also
    // counts as current and is not removed.
    if (!current_.insert(target).second || fs::exists(target)) return;
    std::error_code cannot_link;
    // A link costs no copy, but fails for instance when the cache is on another file system; then
    // the bytes are copied.
    fs::create_hard_link(pictures_.CachedFile(path), target, cannot_link);
    if (cannot_link) WriteFile(target, ReadFile(pictures_.CachedFile(path)).value());
  }

  fs::path folder_;
  const PictureStore& pictures_;
  std::set<fs::path> current_;
  int picture_count_ = 0;
};

}  // namespace

std::unique_ptr<SvgFile> LoadSvg(const fs::path& root, const fs::path& path) {
  const std::string name = fs::proximate(path, root).string();
  const std::optional<std::string> text = ReadFile(path);
  if (!text) SourcePlace{name, 1}.Fail("cannot read this file");
  return std::make_unique<SvgFile>(name, *text);
}

ArtLibrary LoadLibrary(const fs::path& root, std::vector<std::string>& errors) {
  ArtLibrary library;
  for (const fs::path& path : FindFiles(root / "art", ".svg")) {
    try {
      library.Add(LoadSvg(root, path));
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  return library;
}

BakeReport BakeProject(const fs::path& root, const fs::path& output, PictureStore& pictures) {
  BakeReport report;
  const ArtLibrary library = LoadLibrary(root, report.errors);
  const std::vector<fs::path> scenes = FindSources(root, ".svg");
  // Scenes come first, library files after them: with 40 scenes, index 41 is the second library
  // file. A job that throws leaves an empty BakedFile, which adds nothing when linked.
  std::vector<BakedFile> files(scenes.size() + library.files().size());
  const auto bake = [&](std::size_t i) {
    files[i] = i < scenes.size() ? BuildScene(*LoadSvg(root, scenes[i]), false, library, pictures)
                                 : BuildScene(*library.files()[i - scenes.size()], true, library, pictures);
  };
  std::ranges::move(RunInParallel(files.size(), bake), std::back_inserter(report.errors));

  Linker linker(report.errors);
  for (BakedFile& file : files) linker.Add(std::move(file));

  Output out(output, pictures);
  for (const auto& [module, scene] : linker.modules()) {
    out.AddPictures(scene.objects);
    out.Write(module, kSceneExtension, Encode(scene));
    report.objects += static_cast<int>(scene.objects.size());
  }
  // Reading the texts can add errors, so it has to come before the test below.
  for (const auto& [table, rows] : ReadStringFiles(root, FindSources(root, ".strings"), report.errors)) {
    out.Write(table, kStringsExtension, Encode(rows));
  }
  if (report.errors.empty()) out.RemoveStaleFiles();
  report.modules = static_cast<int>(linker.modules().size()) - 1;
  report.pictures = out.picture_count();
  return report;
}

}  // namespace sb::bake
