#include "game/core/achievements_record.h"
#include "game/interface/interface.h"
#include "levels/levelexp/rm_expeditionexp/expedition_exp.h"
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"
#include "levels/menu/rm_extra/extra.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/begin_chapter.h"

namespace sb {
namespace {

constexpr char kExpeditionScreen[] = "rm_expeditionexp";
// Long enough for the secret game's finds to have woken, short enough that none has gone to sleep again.
constexpr float kHuntRoomSeconds = 4;
constexpr int kMostPictures = 50;
constexpr int kMostPages = 10;
// A won and a lost best time, as the hub shows them after a secret-game run.
constexpr float kOldBestSeconds = 754;
constexpr float kNewBestSeconds = 612;

// The hub's tabs: the door that opens each and the tab's own name.
struct HubTab {
  const char* button;
  const char* tab;
  bool has_pictures;
};
constexpr std::array kHubTabs = {HubTab{"gallery", "art", true},  HubTab{"wallpaper", "wallpaper", true},
                                 HubTab{"music", "music", false}, HubTab{"playextra", "playextra", false},
                                 HubTab{"mg", "mg", true},        HubTab{"ho", "ho", true}};
// The hub's doors into screens of their own.
constexpr std::array kHubScreens = {"achievments", "collectibles", "screensaver"};
// What each of those screens shows under the pointer: a badge's description, a case's label in the corner.
struct ScreenHover {
  const char* room;
  const char* target;
  bool press;
};
constexpr std::array kScreenHovers = {ScreenHover{"rm_achievements", "spr_achievements_ho_less_3min_3", true},
                                      ScreenHover{"rm_collectibles", "anm_collectibles_coll_9", false}};
// Long enough for the reveals of the miniatures found since the last visit.
constexpr float kRevealSeconds = 3;

Extra& Hub(const Driver& driver) { return *LevelOf(driver).modules.Find<Extra>(); }

void WaitForRoom(Driver& driver, const std::string& room) {
  driver.WaitUntil([&] { return !driver.GetEngine().IsLevelSwitchPending() && driver.Room() == room; }, room);
  driver.Settle();
}

void PutAwayNotices(Driver& driver) {
  for (int notice = 0; notice < kMostPages; ++notice) {
    const auto* dialogs = LevelOf(driver).modules.Find<SystemDialogs>();
    if (!dialogs || !dialogs->IsShown("common")) return;
    driver.Click("dialog_common_button_center");
    driver.Wait(kFadeSeconds);
  }
}

// From wherever the player is, through the main menu, into the hub.
void OpenHub(Driver& driver) {
  LevelOf(driver).common.LevelSwitch("menu", "game");
  SettleAfterSwitch(driver);
  driver.Wait(kEntranceSeconds);
  PutAwayNotices(driver);
  driver.Click("menu_but_extra");
  WaitForRoom(driver, Extra::kName);
}

void TourTabs(Driver& driver, Album& album) {
  for (const HubTab& tab : kHubTabs) {
    driver.Click(std::string("spr_extra_button_") + tab.button);
    driver.Wait(kFadeSeconds);
    const std::string name = std::string("extras-") + tab.tab;
    if (!tab.has_pictures) {
      album.Take(name);
    } else {
      // Every picture once, and back to the one the player left it at.
      const int first = Hub(driver).Current(tab.tab);
      for (int picture = 0; picture < kMostPictures; ++picture) {
        album.Take(name + "-" + std::to_string(Hub(driver).Current(tab.tab)));
        driver.Click(std::string("spr_extra_button_") + tab.tab + "_arrow_right");
        driver.Wait(kFadeSeconds);
        if (Hub(driver).Current(tab.tab) == first) break;
      }
    }
    driver.Click(std::string("spr_extra_button_close") + tab.tab);
    driver.Wait(kFadeSeconds);
  }
  // The first won run, then a faster one beside the best it beat.
  Hub(driver).ShowTime({.new_time = kOldBestSeconds}, true);
  driver.Wait(kFadeSeconds);
  album.Take("extras-time-first");
  driver.Click("spr_extra_button_time");
  driver.Wait(kFadeSeconds);
  Hub(driver).ShowTime({.old_time = kOldBestSeconds, .new_time = kNewBestSeconds}, false);
  driver.Wait(kFadeSeconds);
  album.Take("extras-time");
  driver.Click("spr_extra_button_time");
  driver.Wait(kFadeSeconds);
}

// Every other miniature and jigsaw piece found, so that the screens show both kinds of case and piece; the
// record goes back as it was for the tours after them.
AchievementsRecord FindEveryOther(const Driver& driver) {
  AchievementsRecord& record = LevelOf(driver).profile_state.achievements;
  AchievementsRecord before = record;
  for (std::size_t n = 0; n < kCollectibleCount; n += 2) record.miniature.at(n) = record.puzzle.at(n) = true;
  LevelOf(driver).common.SaveProfiles();
  return before;
}

void TourScreens(Driver& driver, Album& album) {
  const AchievementsRecord before = FindEveryOther(driver);
  for (const std::string button : kHubScreens) {
    const std::string hub = driver.Room();
    driver.Click("spr_extra_button_" + button);
    driver.WaitUntil([&] { return driver.Room() != hub; }, "the " + button + " screen");
    driver.Wait(kRevealSeconds);
    album.Take("extras-" + driver.Room());
    for (const ScreenHover& hover : kScreenHovers) {
      if (driver.Room() != hover.room) continue;
      if (hover.press) {
        driver.Click(hover.target);
      } else {
        driver.Move(hover.target);
      }
      driver.Wait(kFadeSeconds);
      album.Take("extras-" + driver.Room() + "-hover");
    }
    LevelOf(driver).cmn.GotoRoom(Extra::kName);
    WaitForRoom(driver, Extra::kName);
  }
  LevelOf(driver).profile_state.achievements = before;
  LevelOf(driver).common.SaveProfiles();
}

// The first game and the first scene of the replay lists, as the replay level shows them.
void TourReplays(Driver& driver, Album& album) {
  for (const std::string tab : {"mg", "ho"}) {
    driver.Click("spr_extra_button_" + tab);
    driver.Wait(kFadeSeconds);
    driver.Click("spr_extra_button_play" + tab);
    driver.WaitUntil([&] { return !LevelOf(driver).common.is_inmenunow; }, "the replay");
    SettleAfterSwitch(driver);
    driver.Wait(kEntranceSeconds);
    album.Take("replay-" + driver.Room());
    OpenHub(driver);
  }
}

void TourSecretGame(Driver& driver, Album& album) {
  driver.Click("spr_extra_button_secretroom");
  driver.WaitUntil([&] { return MasterSgm::IsHuntRoom(driver.Room()); }, "a room of the secret game");
  driver.Settle();
  for (int page = 0; page < kMostPages && driver["obj_int_tutorial_buttons_left"].IsShown(); ++page) {
    album.Take("sgm-page-" + std::to_string(page + 1));
    driver.Click("obj_int_tutorial_buttons_left");
    driver.Wait(kFadeSeconds);
  }
  // The room it starts in, then the others.
  driver.Wait(kHuntRoomSeconds);
  album.Take("sgm-" + driver.Room());
  for (const std::string& room : driver[RoomManager::hub].Children()) {
    if (!MasterSgm::IsHuntRoom(room) || album.Has("sgm-" + room)) continue;
    LevelOf(driver).cmn.GotoRoom(room);
    WaitForRoom(driver, room);
    driver.Wait(kHuntRoomSeconds);
    album.Take("sgm-" + room);
  }
  driver.Click("spr_panelsgm_panel_close");
  WaitForRoom(driver, Extra::kName);
}

void TourExpedition(Driver& driver, Album& album) {
  driver.Click("spr_extra_button_exp");
  WaitForRoom(driver, kExpeditionScreen);
  const auto& screen = *LevelOf(driver).modules.Find<ExpeditionExp>();
  for (int page = 0; page < screen.MaxPage(); ++page) {
    album.Take("exp-page-" + std::to_string(screen.CurrentPage()));
    driver.Click("spr_expeditionexp_button_rooms_arrow_right");
    driver.Wait(kFadeSeconds);
  }
  // A visit, to the first place of the page it came back to.
  driver.Click("spr_expeditionexp_room_back_" +
               std::to_string((screen.CurrentPage() - 1) * ExpeditionExp::kSlots + 1));
  driver.Wait(kFadeSeconds);
  PutAwayNotices(driver);
  driver.WaitUntil([&] { return driver.Room() != kExpeditionScreen; }, "a place of the expedition");
  driver.Settle();
  driver.Wait(kEntranceSeconds);
  album.Take("exp-" + driver.Room());
  driver.Click("grm_expeditionexp_expeditionexp");
  WaitForRoom(driver, kExpeditionScreen);
  driver.Click("spr_expeditionexp_back");
  WaitForRoom(driver, Extra::kName);
}

}  // namespace

void TourExtras(Driver& driver, Album& album) {
  {
    const Context& level = LevelOf(driver);
    level.engine.platform.profiles.AddPlayer(kBonusPlayer);
    level.common.ProfileSet(kBonusPlayer, /*skip_check=*/true);
    for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt})
      level.profile_state.Of(type).common.gamewin = true;
    level.common.SaveProfiles();
  }
  OpenHub(driver);
  album.Take("extras-hub");
  driver.Move("spr_extra_button_secretroom");
  driver.Wait(kFadeSeconds);
  album.Take("extras-hub-hover");
  driver.Move(Vec2{kFieldCentre.x, kFieldSize.y - 4});
  TourTabs(driver, album);
  TourScreens(driver, album);
  TourReplays(driver, album);
  TourSecretGame(driver, album);
  TourExpedition(driver, album);
}

}  // namespace sb
