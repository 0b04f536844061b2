/*
 * Shows four games in two independent pickers and opens their store pages. The carousel holds the
 * first two, with current_ for the one in front, and the play button acts on it. The showcase
 * holds all four, with selected_game_ for the one its animation rests on, and a second press on
 * that game opens its page. Both pickers block input while they move. Their numbers count from 1
 * and lead through GameKey to texts, clips and links.
 */
#include "levels/menu/rm_moregames/more_games.h"

#include <array>
#include <utility>

#include "game/hubs.h"
#include "levels/menu/rm_menu/menu.h"

namespace sb {
namespace {

// The order is the row order, and the names are part of text ids, clip names and link keys, so an
// entry cannot be renamed or moved alone.
constexpr std::array kGames{"reef", "orchard", "express", "post"};
constexpr int kRowCount = kGames.size();
constexpr int kSlotCount = 2;

constexpr char kShowcase[] = "anm_moregames_game";
constexpr char kPlayButton[] = "btn_moregames_button_play";
constexpr char kPlayCaption[] = "txt_moregames_button_play";

constexpr float kMinScale = 0.7f;
constexpr float kScreenOffset = 360;
constexpr float kFrontDepth = 3;
constexpr float kBackDepth = 2;
constexpr Color kFrontColor{1, 1, 1};
constexpr Color kBackColor{0.4f, 0.4f, 0.4f};
constexpr float kMoveTime = 0.3f;
constexpr float kOvershootTime = 0.24f;
constexpr float kOvershoot = 1.05f;
constexpr float kSpotGlow = 0.2f;

// Row 1 is "reef" and row 4 is "post"; a row outside that range throws.
std::string GameKey(int row) { return kGames.at(row - 1); }
std::string Slot(int slot) { return "spr_moregames_game_" + std::to_string(slot); }
std::string Selector(int row) { return "spr_moregames_simplegame_" + std::to_string(row); }
// Clip(1, 3) is "reef_to_express". The showcase needs such a clip for each ordered pair of
// different games.
std::string Clip(int from, int to) { return GameKey(from) + "_to_" + GameKey(to); }
// The two numbers add up to 3, so 1 gives 2 and 2 gives 1.
int OtherSlot(int slot) { return kSlotCount + 1 - slot; }

}  // namespace

void MoreGames::Init() {
  room.Define(kName);
  // The slot is read at the press, so the button follows the carousel without being bound again.
  BindButton(kPlayButton, "play", [this] { ChangeURL(current_); });
  BindButton("spr_moregames_button_main_menu", "main_menu", [this] {
    common.button_click_sound();
    common.GotoRoom(kMainMenu);
  });
  BindButton("spr_moregames_button_arrow_left", "arrow_left", [this] { Next(-1); });
  BindButton("spr_moregames_button_arrow_right", "arrow_right", [this] { Next(1); });
  for (const std::string game_key : kGames) {
    for (const char* line : {"_title", "_subtitle"}) {
      // One name serves both as the object and as its text key.
      const std::string id = "txt_moregames_" + game_key + line;
      scene[id].SetText(id);
    }
  }
}

void MoreGames::BindButton(const std::string& object, const std::string& name, Callback on_press) {
  scene[object].On(Event::kPress, std::move(on_press));
  BindGlow(object, "moregames_button_" + name);
}

void MoreGames::PreOpen() {
  // The carousel comes back with the game it was left on, while the showcase starts again from the
  // first.
  SetPos();
  selected_game_ = 1;
  // The first frame of any clip that starts from game 1 shows that game at rest.
  scene[kShowcase].PoseClip(Clip(1, 2), 0);
  scene["spr_moregames_logo_ce"].SetVisible(true);
  for (int row = 1; row <= kRowCount; ++row) PrepareSpot(row);
  common_impl.SetButtonTextColor({kPlayCaption, "txt_moregames_button_main_menu"}, kCaptionSize,
                                 common_impl.ButtonTextOutlineColor());
}

void MoreGames::PrepareSpot(int row) {
  const auto hover = [this, row](bool over) {
    ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
    ld.Anim.Light(Selector(row), over, kSpotGlow);
  };
  scene[Selector(row)]
      .SetAlpha(0)
      .SetVisible(true)
      .On(Event::kPress, [this, row] { SelectGame(row); })
      .On(Event::kEnter, [hover] { hover(true); })
      .On(Event::kLeave, [hover] { hover(false); });
  for (const std::string& picture : {Slot(row), Selector(row)}) {
    // Rows 3 and 4 have no slot in the carousel, so their badges may not exist.
    if (const Obj badge = scene[picture + "_ce"]; badge.Exists()) badge.SetVisible(true);
  }
}

void MoreGames::SelectGame(int row) {
  // The first press on a game only brings it up; pressing it again opens its page.
  if (row == selected_game_) return ChangeURL(row);
  ld.Lock(true);
  ld.AnimPlay(kShowcase, Clip(selected_game_, row), [this, row] {
    // The number changes only when the clip is over. Until then input is locked, so no other clip
    // can start from the wrong game.
    selected_game_ = row;
    ld.Lock(false);
  });
}

void MoreGames::Next(int step) {
  const int slot = current_ + step;
  // The carousel does not wrap round: left from slot 1 and right from slot 2 do nothing, not even
  // a click.
  if (slot < 1 || slot > kSlotCount) return;
  current_ = slot;
  scene[kName].SetInput(false);

  constexpr Ease kEase = Ease::kInOut;
  scene[Slot(OtherSlot(slot))]
      .SetZ(kBackDepth)
      .Animate(kColor, {{kMoveTime, kEase, kBackColor}})
      .Animate(kScale, {{kMoveTime, kEase, kMinScale, kMinScale}})
      .AnimateTo(Prop::kPosX, kFieldCentre.x - static_cast<float>(step) * kScreenOffset, kMoveTime, kEase,
                 [this] {
                   SetPos();
                   scene[kName].SetInput(true);
                 });
  scene[Slot(slot)]
      .SetZ(kFrontDepth)
      .Animate(kColor, {{kMoveTime, kEase, kFrontColor}})
      .Animate(kScale, {{kOvershootTime, kEase, kOvershoot, kOvershoot}, {kMoveTime, kEase, 1, 1}})
      .AnimateTo(Prop::kPosX, kFieldCentre.x, kMoveTime, kEase);
  common.button_click_sound();
}

void MoreGames::SetPos() {
  const int back = OtherSlot(current_);
  scene[Slot(current_)].SetX(kFieldCentre.x).SetScale(1).SetZ(kFrontDepth);
  scene[Slot(back)]
      .SetX(kFieldCentre.x + static_cast<float>(back - current_) * kScreenOffset)
      .SetScale(kMinScale)
      .SetColor(kBackColor)
      .SetZ(kBackDepth);
  // A game that is still to come has no store page: its plate says so and answers no press.
  const bool has_page = !Link(LinkKey(current_)).empty();
  scene[kPlayCaption].SetText(has_page ? "str_moregames_play" : "str_moregames_soon");
  scene[kPlayButton].SetInput(has_page);
}

std::string MoreGames::LinkKey(int row) const {
  // On a Mac row 2 reads "moregames.orchard.mac_ce"; every other platform reads the "win_ce" key.
  return "moregames." + GameKey(row) + (engine.config.PlatformKind() == "mac" ? ".mac_ce" : ".win_ce");
}

void MoreGames::ChangeURL(int row) {
  common.button_click_sound();
  OpenLink(LinkKey(row));
}

void MoreGames::AndroidBack() {
  // The mark must be set before the change of room, since the menu's PreOpen reads it. The
  // on-screen button sets none and leads to the plain menu.
  if (auto* menu = modules.Find<Menu>(kMainMenu)) menu->BackFromOurGames();
  common.GotoRoom(kMainMenu);
}

}  // namespace sb
