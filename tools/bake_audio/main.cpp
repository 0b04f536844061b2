// Renders the text sources of the audio folder to Ogg Vorbis files; see audio/README.md.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/bake_audio/bake.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: bake_audio SOURCES OUTPUT CACHE SOUND_FONT\n"
                 "SNOWBOUND_BAKE_CACHE, when set, names a shared folder to use in place of CACHE\n";
    return EXIT_FAILURE;
  }
  // The values are matched by position, so they must keep the order of the fields in BakeOptions.
  sb::bake_audio::BakeOptions options{argv[1], argv[2], argv[3], argv[4], BAKE_AUDIO_VERSION};
  // A variable that is set but empty counts as unset, and CACHE stays in use.
  if (const char* shared = std::getenv("SNOWBOUND_BAKE_CACHE"); shared && *shared) {
    options.cache = std::filesystem::path(shared) / "audio";
  }
  try {
    const sb::bake_audio::BakeReport report = sb::bake_audio::Bake(options);
    // A run that changes no sound file prints nothing. Each rendered sound is also copied, so
    // `rendered` needs no test of its own.
    if (report.written + report.removed > 0) {
      std::cout << "audio: " << report.rendered << " rendered, " << report.written << " written, "
                << report.removed << " removed\n";
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
