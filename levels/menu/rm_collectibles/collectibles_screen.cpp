/*
 * Shows the collected miniatures in their cases, unveils new ones and opens a found one in a large
 * view. PreOpen calls Load, which poses each case from the record and starts the unveiling clip
 * where an item is found but not yet marked; Open then sets those marks in the record's done map.
 * Clicks and the cursor go by the mark, not by the find itself. While a clip or a fade runs, Lock
 * holds the screen, and the callback at its end releases it.
 */
#include "levels/menu/rm_collectibles/collectibles_screen.h"

#include <fmt/format.h>
#include <array>

#include "game/hubs.h"
#include "game/script/effects.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

// What of the HUD the screen puts away in a chapter: the buttons, the inventory and the task list.
constexpr std::array kHud{InterfaceWidget_Inventory, InterfaceWidget_BtnHint, InterfaceWidget_BtnMap,
                          InterfaceWidget_BtnMenu, InterfaceWidget_Dialog_Task};

constexpr char kBig[] = "anm_collectibles_big";
constexpr char kLock[] = "obj_collectibles_lock";
constexpr char kLabel[] = "collectibles_popup";  // The frame is "grd_" and this.
constexpr char kLabelText[] = "txt_collectibles_popup";
constexpr char kExitButton[] = "spr_collectibles_button_main_menu";
constexpr char kRevealSound[] = "aud_coll_1_click";
constexpr float kFadeTime = 0.3f;
using steps::kLastFrame;
// A case's name comes up across its plinth, on a plate sized to the name; the cases stand four to a row.
constexpr int kColumns = 4;
// Position of the label for case 1; the step below leads from there to the other columns and rows.
constexpr Vec2 kFirstLabel{164, 240};
constexpr Vec2 kLabelStep{230, 225};
constexpr Vec2 kLabelBorder{50, 20};
constexpr Vec2 kLabelCorner{38, 32};

std::string Cell(int n) { return fmt::format("anm_collectibles_coll_{}", n); }
std::string ItemName(int n) { return fmt::format("str_collectibles_{}", n); }
std::string Mark(int n) { return fmt::format("coll{}", n); }
// "anm_collectibles_coll_<n>": the fourth part is the number.
int Number(const std::string& cell) { return std::stoi(cell.substr(cell.rfind('_') + 1)); }

}  // namespace

void CollectiblesScreen::Init() {
  room.Define(kName);
  scene[kExitButton].On(Event::kPress, [this] { GoBack(); });
  BindGlow(kExitButton, "collectibles_button_main_menu");
  common_impl.SetButtonTextColor({"txt_collectibles_button_main_menu"}, 40,
                                 common_impl.ButtonTextOutlineColor());
  // Cases are numbered from 1 in the names of objects, clips, texts and marks alike.
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
    const std::string cell = Cell(n);
    scene[cell]
        .On(Event::kPress, [this, cell] { CollMouseClick(cell); })
        .On(Event::kEnter, [this, cell] { CollMouseEnter(cell); })
        .On(Event::kLeave, [this, cell] { CollMouseLeave(cell); });
  }
  scene[kBig]
      .On(Event::kPress, [this] { BigMouseClick(); })
      .On(Event::kEnter, [this] { BigMouseEnter(); })
      .On(Event::kLeave, [this] { BigMouseLeave(); });
}

void CollectiblesScreen::PreOpen() {
  // Known before the fade, so that an exit pressed while the screen fades in still leads back.
  RememberWayBack();
  ShowHud(kHud, /*shown=*/false);
  // No item is open at the start of a visit, so the large view is made transparent and deaf to
  // clicks until a case is opened.
  opened_.reset();
  scene[kBig].SetAlpha(0).SetInput(false);
  Lock(false);
  Load();
  HoldMap(true);
}

// Visibility and input go together, so the lock object is either fully in force or fully out of
// the way.
void CollectiblesScreen::Lock(bool on) { scene[kLock].SetVisible(on).SetInput(on); }

void CollectiblesScreen::Load() {
  const AchievementsRecord& record = profile_state.achievements;
  first_list_.clear();
  for (int n = 1; n <= static_cast<int>(record.miniature.size()); ++n) {
    const Obj cell = scene[Cell(n)];
    const std::string collect = fmt::format("collect_{}", n);
    cell.SetAlpha(1);
    // The record counts from 0 and the cases from 1, so case 12 reads entry 11.
    if (!record.miniature.at(n - 1)) {
      // An empty case rests on the first frame of the clip that a click on it plays.
      cell.PoseClip(fmt::format("idle_{}", n), 0);
      continue;
    }
    first_list_.push_back(n);
    // This must read the mark before Open sets it. An unset mark on a found item means its
    // unveiling has not been shown yet; a set one puts the case straight on the clip's last frame.
    const auto mark = record.done.find(Mark(n));
    if (mark != record.done.end() && mark->second) {
      cell.PoseClip(collect, kLastFrame);
    } else if (cell.Exists()) {
      cell.PoseClip(collect, 0);
      Lock(true);
      ld.AnimPlay(cell.Name(), collect, [this] { Lock(false); });
    }
  }
}

void CollectiblesScreen::Open() {
  RememberWayBack();
  for (const int n : first_list_) {
    // Looking the mark up creates it as false when it is missing, and the reference lets the same
    // entry be set below.
    bool& mark = profile_state.achievements.done[Mark(n)];
    if (mark) continue;
    mark = true;
    // Several new items in one visit share a single sound, as the check finds it already playing.
    if (!engine.audio.IsPlaying(SoundFile(kRevealSound))) ld.SoundSfx(kRevealSound);
  }
  ld.SoundHoTheme(true);
  ld.SoundEnv("aud_screen_env");
}

void CollectiblesScreen::PreClose() { ld.SoundHoTheme(false); }

void CollectiblesScreen::Close() {
  ShowHud(kHud, /*shown=*/true);
  ld.SoundTheme(nullptr);
  HoldMap(false);
}

void CollectiblesScreen::CollMouseClick(const std::string& cell) {
  const int n = Number(cell);
  const auto mark = profile_state.achievements.done.find(Mark(n));
  // An unmarked case rattles and opens nothing. A click during the rattle is ignored, so the clip
  // is not restarted halfway.
  if (mark == profile_state.achievements.done.end() || !mark->second) {
    if (!scene[cell].Playing()) ld.Anim.PlayCheck(cell, fmt::format("idle_{}", n), "reserved/aud_coll_click");
    return;
  }
  // Remembered so that a click on the large view knows which case to fade back to.
  opened_ = n;
  ld.SoundSfx("reserved/aud_paper_open");
  // The large view is posed before the cross-fade, so it never comes up showing the item opened
  // before.
  scene[kBig].PoseClip(fmt::format("big_{}", n), 0);
  scene["txt_collectibles_coll"].SetText(ItemName(n));
  ld.Anim.SwitchByAlpha(cell, kBig, kFadeTime, /*linear=*/true);
  Lock(true);
  // The timer runs as long as the fade. Only then does the large view take clicks, so it cannot be
  // closed while it is still coming up.
  ld.StartTimer(kFadeTime, [this] {
    Lock(false);
    scene[kBig].SetInput(true);
  });
}

void CollectiblesScreen::BigMouseClick() {
  if (!opened_) return;
  ld.SoundSfx("reserved/aud_paper_close");
  // Input goes off before the fade starts, so a second click cannot close the same view twice.
  scene[kBig].SetInput(false);
  ld.Anim.SwitchByAlpha(kBig, Cell(*opened_), kFadeTime, /*linear=*/true);
  Lock(true);
  ld.StartTimer(kFadeTime, [this] { Lock(false); });
}

void CollectiblesScreen::CollMouseEnter(const std::string& cell) {
  const int n = Number(cell);
  const auto mark = profile_state.achievements.done.find(Mark(n));
  const bool revealed = mark != profile_state.achievements.done.end() && mark->second;
  engine.SetCursor(revealed ? CURSOR_LOUPE : CURSOR_HAND);
  const Obj text = scene[kLabelText].SetText(ItemName(n)).SetVisible(true);
  // Column and row come from the number less one. Case 7 gives 6 % 4 = 2 and 6 / 4 = 1, so its
  // label stands at 164 + 460 = 624 across and 240 + 225 = 465 down.
  const Vec2 at = kFirstLabel + Vec2{kLabelStep.x * static_cast<float>((n - 1) % kColumns),
                                     kLabelStep.y * static_cast<float>((n - 1) / kColumns)};
  text.SetPos(at);
  scene[std::string("grd_") + kLabel].SetPos(at).SetVisible(true);
  // Measured after the name has been set, since the plate follows the drawn text: a name of 100 by
  // 30 gets a grid of 150 by 50.
  interface.FrameGridSet(kLabel,
                         {.grid = text.DrawSize() + kLabelBorder, .corner = kLabelCorner, .mid = {0, 0}});
}

void CollectiblesScreen::CollMouseLeave(const std::string& /*cell*/) { engine.SetCursor(CURSOR_DEFAULT); }
void CollectiblesScreen::BigMouseEnter() { engine.SetCursor(CURSOR_DOWN); }
void CollectiblesScreen::BigMouseLeave() { engine.SetCursor(CURSOR_DEFAULT); }

void CollectiblesScreen::Hide() { GoBack(); }

}  // namespace sb
