// Turns the scene files and texts into what the game loads; see docs/SCENES.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "tools/bake/embed.h"
#include "tools/bake/parse.h"
#include "tools/bake/preview.h"
#include "tools/bake/project.h"
#include "tools/bake/scene_builder.h"

namespace sb::bake {
namespace {

// Several checkouts can share their pictures by naming one folder in the environment.
fs::path CacheFolder() {
  // An empty variable counts as unset. The default lies beside the program itself, so it does not
  // depend on the folder the bake is started from.
  const char* shared = std::getenv("SNOWBOUND_BAKE_CACHE");
  return shared != nullptr && *shared != '\0' ? fs::path(shared)
                                              : fs::canonical("/proc/self/exe").parent_path() / "bake_cache";
}

void Preview(const SvgFile& file, const ArtLibrary& library, const PreviewOptions& options,
             const fs::path& png) {
  PictureStore pictures(CacheFolder());
  const Element root{&file, file.root()};
  // A file without a viewBox is shown in this default view.
  const Rect view = ParseRect(root.Has("viewBox") ? root.Get("viewBox") : "-171 0 1366 768", root.Place());
  BakedFile baked = BuildScene(file, false, library, pictures);
  // A file that yields no scene objects is drawn from its resources instead, so a file that only
  // defines those can be previewed too. The objects are moved out of `baked`, which is not used
  // again.
  WritePreview(std::move((baked.scene.objects.empty() ? baked.resources : baked.scene).objects), view,
               options, pictures, png);
}

int Run(int argc, char** argv) {
  CLI::App app("Bakes Snowbound's scenes and texts.");
  // Exactly one subcommand has to be given, so those below can share `file` and `output` without
  // overwriting each other's values.
  app.require_subcommand(1);
  std::string root = ".";
  std::string file;
  std::string output;
  PreviewOptions options;
  app.add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);

  CLI::App* all = app.add_subcommand("all", "Bake everything that changed into OUT/assets");
  CLI::App* preview = app.add_subcommand("preview", "Check a scene file and draw it as a PNG");
  CLI::App* embed = app.add_subcommand("embed", "Copy the library drawings that a file uses into it");
  CLI::App* strip = app.add_subcommand("strip", "Remove those copies again");
  for (CLI::App* command : {preview, embed, strip})
    command->add_option("FILE", file)->required()->check(CLI::ExistingFile);
  for (CLI::App* command : {all, preview}) command->add_option("OUT", output)->required();
  preview->add_option("--zoom", options.zoom, "Pixels for each field unit")->check(CLI::Range(0.05, 8.0));
  preview->add_flag("--outlines", options.outlines,
                    "Mark input rectangles and origins: green with input on, else pink");
  preview->add_flag("--all", options.all, "Show hidden objects too");
  preview->add_option("--only", options.only, "Draw just this object");
  preview->add_option("--clip", options.clip, "Pose the animations that have this clip");
  preview->add_option("--frame", options.frame, "The frame of that clip, and of videos");
  // Fills the variables bound above, so nothing may read them earlier. On bad arguments, or when
  // help is asked for, the macro returns from `Run` with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  // Problems that are reported here do not stop the work; they are printed together at the end and
  // make the exit code a failure. Exceptions do stop it and are handled in `main`.
  std::vector<std::string> errors;
  if (all->parsed()) {
    PictureStore pictures(CacheFolder());
    const BakeReport report = BakeProject(root, output, pictures);
    errors = report.errors;
    fmt::print("{} modules, {} objects, {} pictures ({} drawn anew)\n", report.modules, report.objects,
               report.pictures, pictures.drawn());
  } else if (preview->parsed()) {
    // The temporary that `LoadSvg` returns lives until the end of this statement, so the reference
    // `Preview` gets stays valid throughout.
    Preview(*LoadSvg(root, file), LoadLibrary(root, errors), options, output);
  } else {
    // The file is both input and output, so its text is read in full before it is written. Only
    // embedding loads the library, so stripping cannot fail on a library drawing.
    const std::string text = ReadFile(file).value();
    WriteFile(file, embed->parsed() ? EmbedArt(file, text, LoadLibrary(root, errors)) : StripArt(text));
  }
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sb::bake

int main(int argc, char** argv) {
  try {
    return sb::bake::Run(argc, argv);
  } catch (const std::exception& error) {
    // Errors thrown as exceptions end in one line on stderr and a failing exit code, so a build
    // script can tell that the bake went wrong.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
