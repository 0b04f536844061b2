/*
 * Turns a damaged or missing shared file into a `SharedAssetFailure` whose text names the trouble.
 */
#include "game/core/shared_files.h"

#include "engine/assets/codec.h"
#include "game/core/modules.h"

namespace sb {
namespace {

constexpr char kFilePrefix[] = "the game's file ";

}  // namespace

void StopForDamagedFile(const DamagedAsset& damaged) {
  throw SharedAssetFailure(kFilePrefix + std::string(damaged.what()));
}

void StopForMissingFile(const std::string& file) {
  throw SharedAssetFailure(kFilePrefix + file + " is missing");
}

Module* LoadSharedModule(Modules& modules, const std::string& path) {
  try {
    // Asked before loading, so that a missing scene is reported by its full file name.
    if (modules.IsSceneMissing(path)) StopForMissingFile(path + std::string(kSceneExtension));
    return modules.Load(path);
  } catch (const DamagedAsset& damaged) {
    // Does not return, so this path needs no module to give back.
    StopForDamagedFile(damaged);
  }
}

}  // namespace sb
