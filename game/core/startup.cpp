#include "game/core/startup.h"

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/platform/phone_bridge.h"
#include "game/core/level_module.h"
#include "game/core/optional_modules.h"
#include "game/core/shared_files.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kMenuLevel[] = "menu";
constexpr char kLdImplPath[] = "assets/levels/common/mod_ld_impl";
constexpr std::size_t kBannerWidth = 92;

}  // namespace

void Startup::Start(const std::optional<std::string>& level, const std::optional<std::string>& param) {
  // First, because a level's start already reads texts: the project's name, for one.
  engine.strings.Load("assets/strings");
  engine.strings.Load("assets/strings_ce");
  const std::string name = level.value_or(kMenuLevel);
  const std::string path = LevelModulePath(name);
  LevelModule* script = nullptr;
  try {
    InitCore();
    script = dynamic_cast<LevelModule*>(modules.Load(path));
  } catch (const DamagedAsset& damaged) {
    // Every level is made of these, so no other level could take the player in.
    StopForDamagedFile(damaged);
  }
  common.LogTrace(name, param, path);
  if (script) {
    script->Start(param);
    return;
  }
  engine.log.ReportMissing(Missing::kModule, path);
  if (name != kMenuLevel) LevelSwitch(kMenuLevel, "game");
}

void Startup::InitCore() {
  // Made before the services, which may start timers in their `Init`.
  scene.Create(kTimerRoot, ObjectKind::kNode, kLevelRoot);
  room.Init();
  subroom.Init();
  interface.Init();
  LoadSharedModule(modules, kCommonImplPath);
  LoadSharedModule(modules, kLdImplPath);
  common_impl.Init();
  port.Init();
  engine.platform.bridge.OpenPanel("port", "init", 0);
  common.SetScreenSize(engine.ScreenSize());
}

void Startup::LevelSwitch(const std::string& level, const std::optional<std::string>& param) {
  // A second request in the same frame only changes where the game goes.
  if (!engine.IsLevelSwitchPending()) {
    interface.WidgetDestroyAll();
    interface.LoadingShow();
  }
  engine.bus.Send(Command_MayShowLoading{.visible = true});
  engine.SwitchLevel(level, param);
}

void Startup::ProjectSet() {
  project_ = {engine.strings.Get("window_title_ce"), engine.config.ProjectVersion()};
  if (!common.IsMenuFromGame()) ProjectVersion();
  common.CheaterReset();
}

void Startup::ProjectVersion() const {
  const std::string stars(kBannerWidth, '*');
  const char* edition = engine.config.IsDebugBuild() ? "COLLECTORS CHEATER " : "COLLECTORS ";
  engine.log.Trace(stars);
  engine.log.Trace(
      fmt::format("Project < {} > version: {} ( {}).", project_.name, project_.version, edition));
  engine.log.Trace(stars);
}

void Startup::PlaySfxTrack(const std::string& path, bool loop, float fade_in) const {
  engine.audio.Play(AudioChannel::kSfx, path, {.loop = loop, .fade_in = fade_in});
}

}  // namespace sb
