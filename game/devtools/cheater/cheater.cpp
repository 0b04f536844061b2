/*
 * Builds the designers' panel from its parts, hides it, and links it to the game's events: Alt+F1
 * shows or hides it, and cheater keys go to `hot_keys`. `Init` must run before the panel is used,
 * and `Destroy` removes its objects and listeners. The editor's marker width, read once and
 * cached, selects the designers' modes.
 */
#include "game/devtools/cheater/cheater.h"

namespace sb {
namespace {

constexpr char kMarker[] = "editor_super_cheater";
constexpr char kReviewCaption[] = "txt_cheater_review_field";
constexpr char kDefaultHub[] = "hub_cheater_default";

}  // namespace

// The parts receive `*this` while the panel is still being built, so their constructors must not
// use parts declared after them.
Cheater::Cheater(const Context& context)
    : Module(context),
      runner(context, *this),
      lists(context, *this),
      buttons(context, *this),
      hot_keys(context, *this),
      review(context, *this),
      grids(context, *this),
      inventory_grid(context, *this),
      functions(context, *this),
      sound_helper(context, *this),
      console(context, *this) {}

void Cheater::Init() {
  scene[kRoot].SetZ(kDepth).SetVisible(false).SetActive(false).SetInput(false).AttachTo(kScreenRoot);
  buttons.InitButtons();
  review.Init();
  console.InitKeyboard();
  is_progress_executing_now = false;
  InsertFastExecuter = false;
  lists.Init();
  runner.Init();
  buttons.is_ipad = false;
  buttons.sound_on = true;
  buttons.HeightChange();
  buttons.ControlButtons(1, 1, 1);
  buttons.ButDown();
  runner.UpdateRoom(runner.CurrentRoom());
  Listen<Event_Alt_F1>([this](const Event_Alt_F1&) { HandleAltF1(); });
  Listen<Event_Display_Changed>([](const Event_Display_Changed&) {});  // The panel keeps its layout.
  Listen<Event_Cheater_Key>([this](const Event_Cheater_Key& event) { hot_keys.HotKey(event.key); });
  on_screen_ = false;
  functions.DunmarrowInit();
  grids.BotInit();
  std::vector<std::string> tracks;
  for (int i = 1; i <= 8; ++i) tracks.push_back("spr_expeditionexp_room_back_" + std::to_string(i));
  hot_keys.Init(std::move(tracks));
}

void Cheater::Destroy() {
  for (const char* object : {kDefaultHub, kRoot, kReviewCaption}) scene[object].Delete();
  StopListening();
}

int Cheater::MarkerWidth() const {
  // A missing marker counts as width 0, and that answer is cached too.
  if (!marker_width_) {
    const Obj marker = scene[kMarker];
    marker_width_ = marker.Exists() ? static_cast<int>(marker.DrawSize().x) : 0;
  }
  return *marker_width_;
}

bool Cheater::IsLdCheater() const {
  if (!engine.config.IsEditorBuild()) return false;
  // The drawn width is cut to a whole number, so 1357.8 still matches the default 1357.
  return MarkerWidth() == static_cast<int>(engine.config.Number(kLdLockWidthSetting).value_or(kLdLockWidth));
}

bool Cheater::IsSoundCheater() const {
  const int width = MarkerWidth();
  return width == static_cast<int>(engine.config.Number(kSoundLockWidthSetting).value_or(kSoundLockWidth)) &&
         engine.config.IsEditorBuild();
}

bool Cheater::HasDesignerKeys() const {
  return IsLdCheater() || engine.config.Flag(kDesignerKeysSetting, true);
}

void Cheater::HandleAltF1() {
  on_screen_ = !on_screen_;
  // All three switch together, so a hidden panel takes no input from the game beneath it.
  scene[kRoot].SetVisible(on_screen_).SetActive(on_screen_).SetInput(on_screen_);
}

}  // namespace sb
