/*
 * Runs the extras hub, whose doors and buttons lead to other rooms and levels or open a tab over
 * the hub, with lists of pictures to page through and a music player. Init binds the controls by
 * name, and that one name leads to a button's picture, highlight, caption and door. UpdateExtraScr
 * and CloseExtraScr fade a tab in and out, and Browse turns the pages, with current_ holding the
 * page of each list. These fades switch the room's input off and give it back in their end
 * callback, so an interrupted callback would leave the room deaf.
 */
#include "levels/menu/rm_extra/extra.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/asset_library.h"
#include "game/extras/replay_lists.h"
#include "game/extras/replay_returns.h"
#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

// The tabs, in their numbering from 1.
constexpr std::array<const char*, 7> kTabs{"art", "music", "wallpaper",  "playextra",
                                           "mg",  "ho",    "screensaver"};
// The lists that can be paged through, with their number of pictures. A change here needs as many
// "spr_extra_<tab>_<n>" objects in the scene.
constexpr std::array<std::pair<const char*, int>, 5> kLists{
    {{"art", 12}, {"wallpaper", 5}, {"mg", 13}, {"ho", 13}, {"screensaver", 3}}};
// A main button that opens a tab of its own name.
constexpr std::array kTabButtons{"music", "wallpaper", "playextra", "mg", "ho"};
constexpr std::array kMainButtons{"art",         "music",       "wallpaper",    "playextra",
                                  "screensaver", "achievments", "collectibles", "secretroom",
                                  "ho",          "mg",          "exp"};

constexpr char kMainGroup[] = "obj_extra_buttons";
// The hub's ribbon and the picture under it: an open tab's own ribbon lies where they are, and the picture's
// frame would show at its ends, so they give way to it.
constexpr std::array kHubHeading{"obj_extra_heading", "spr_extra_button_gallery"};
// Closed tabs are attached here and move under the room only while they are open.
constexpr char kTabParking[] = "hub_extra";
constexpr float kFadeTime = 0.3f;
constexpr float kCaptionFade = 0.2f;
constexpr float kRowSpacing = 69;
constexpr Color kTitleIdle{254 / 255.f, 225 / 255.f, 191 / 255.f};
constexpr Color kTitlePlaying{1, 1, 1};
constexpr Color kCaptionIdle{0.937f, 0.815f, 0.631f};
// The doors' labels grow out of the floor below them, where they cover no door, no name plate and not the
// way back to the menu.
constexpr Vec2 kDoorLabelFrom{620, 738};

// A tab without pages, such as "music", gives 0.
int Count(const std::string& tab) {
  const auto* list =
      std::ranges::find(kLists, tab, [](const auto& entry) { return std::string(entry.first); });
  return list == kLists.end() ? 0 : list->second;
}
// Tabs count from 1 and the array from 0, so tab 7 is "screensaver"; a number outside 1 to 7
// throws.
std::string TabName(int tab) { return kTabs.at(tab - 1); }
std::string Overlay(const std::string& tab) { return "obj_extra_" + tab; }
std::string Picture(const std::string& tab, int index) { return fmt::format("spr_extra_{}_{}", tab, index); }
std::string Counter(const std::string& tab) { return "txt_extra_" + tab + "_counter"; }
// The common part of a track's object names: track 3 gives "music_track3", and its play button is
// "spr_extra_button_music_track3_play".
std::string Row(int track) { return fmt::format("music_track{}", track); }
std::string PlayButton(int track) { return fmt::format("spr_extra_button_{}_play", Row(track)); }
std::string PauseButton(int track) { return fmt::format("spr_extra_button_{}_pause", Row(track)); }
std::string Highlight(int track) { return fmt::format("spr_extra_{}_back_light", Row(track)); }
std::string Title(int track) { return "txt_extra_" + Row(track); }
bool IsMainButton(const std::string& name) {
  return std::ranges::find(kMainButtons, name) != kMainButtons.end();
}

}  // namespace

void Extra::Init() {
  room.Define(kName);
  // Lists open on their first page, except the two replay lists below, which resume at the page
  // kept in the profile. A stored 0 is raised to 1, since pages count from 1.
  for (const auto& [tab, count] : kLists) current_[tab] = 1;
  current_["mg"] = std::max(1, profile_state.extra_mg_current);
  current_["ho"] = std::max(1, profile_state.extra_ho_current);
  current_track_ = 1;
  is_playing_ = false;

  const auto door = [](const char* open, const char* close, std::string sound) {
    return Door{.open_clip = open,
                .close_clip = close,
                .open_sound = "reserved/aud_extra_button_" + sound + "_func_open",
                .close_sound = "reserved/aud_extra_button_" + sound + "_func_close"};
  };
  doors_ = {{"secretroom", door("secretroom1", "secretroom2", "secretroom")},
            {"playextra", door("bonus1", "bonus2", "bgame")},
            {"achievments", door("achievements1", "achievements2", "achievments")},
            {"collectibles", door("collectibles1", "collectibles2", "collectibles")},
            {"music", door("music1", "music2", "music")},
            {"wallpaper", door("wallpapers1", "wallpapers2", "wallpaper")},
            {"art", door("concept1", "concept2", "art")},
            {"mg", door("mg1", "mg2", "mg")},
            {"ho", door("ho1", "ho2", "ho")},
            {"screensaver", door("puzzle1", "puzzle2", "puzzle")},
            {"exp", door("expeditionexp1", "expeditionexp2", "exproom")}};
  // The first frame of the opening clip serves as the closed door. Doors with no animation in the
  // scene are passed over.
  for (const auto& [key, entry] : doors_) {
    if (const Obj anim = scene["anm_extra_" + key]; anim.Exists()) anim.PoseClip(entry.open_clip, 0);
  }

  for (int tab = 0; tab < static_cast<int>(kTabButtons.size()); ++tab) {
    const std::string name = kTabButtons.at(tab);
    // The tab's number is its position in kTabs plus one: "mg" is found at index 4 and opens tab
    // 5.
    const int number = static_cast<int>(std::ranges::find(kTabs, name) - kTabs.begin()) + 1;
    BindButton(name, [this, number] { UpdateExtraScr(number); });
  }
  // The painting over the doors opens the sketches, and the wallpapers lead on to the screensaver pictures.
  BindButton("gallery", [this] { UpdateExtraScr(1); });
  BindButton("screensavers", [this] { UpdateExtraScr(7); });
  // The sketches' door opens them as the painting does. The doors of modes that this build has no level for
  // still open under the pointer, and a press does nothing.
  BindButton("art", [this] { UpdateExtraScr(1); });
  // For an unregistered level this returns an empty callback, which BindButton then replaces with
  // one that does nothing.
  const auto if_level = [this](const char* level, Callback press) {
    return modules.IsRegistered(LevelModulePath(level)) ? std::move(press) : Callback{};
  };
  BindButton("secretroom", if_level("levelsgm", [this] { PlaySg(); }));
  BindButton("screensaver", [this] { common.GotoRoom("rm_screensaver"); });
  BindButton("achievments", [this] { common.GotoRoom("rm_achievements"); });
  BindButton("collectibles", [this] { common.GotoRoom("rm_collectibles"); });
  BindButton("exp", if_level("levelexp", [this] { PlayExp(); }));
  BindButton("menu", [this] {
    common.button_click_sound();
    common.GotoRoom(kMainMenu);
  });

  BindButton("saveart", [this] { Saveart(); });
  BindButton("savemusic", [this] { Savemusic(); });
  BindButton("setwallpaper", [this] { Setwallpaper(); });
  BindButton("setscreensaver", [this] { SetScreensaver(); });
  BindButton("playplayextra", [this] { PlayExtra(ProgressType::kExt); });
  BindButton("playmg", [this] { PlayMg(); });
  BindButton("playho", [this] { PlayHo(); });
  BindButton("time", [this] { HideTime(); });
  // This overlay is not among the numbered tabs, so BindTab does not reach it and it is hidden and
  // parked here.
  scene["obj_extra_time"].SetAlpha(0).SetVisible(false).SetInput(false).AttachTo(kTabParking);

  std::vector<std::string> captions{"txt_extra_button_time"};
  for (int tab = 1; tab <= static_cast<int>(kTabs.size()); ++tab) {
    BindTab(tab);
    captions.push_back("txt_extra_button_close" + TabName(tab));
  }
  for (const char* action :
       {"saveart", "savemusic", "setwallpaper", "setscreensaver", "playplayextra", "playmg", "playho"}) {
    captions.push_back(std::string("txt_extra_button_") + action);
  }
  // Names are gathered for all tabs and actions alike, and those the scene has no caption for are
  // dropped before the colours are set.
  std::erase_if(captions, [this](const std::string& caption) { return !scene[caption].Exists(); });
  common_impl.SetButtonTextColor(std::vector<Caption>(captions.begin(), captions.end()), kCaptionSize,
                                 common_impl.ButtonTextOutlineColor());

  for (const auto& [list, count] : kLists) {
    const std::string tab = list;
    for (const int step : {-1, 1}) {
      const std::string arrow = fmt::format("spr_extra_button_{}_arrow_{}", tab, step < 0 ? "left" : "right");
      // BindButton adds the prefix itself, so the full name is cut back to what follows it, for
      // example "art_arrow_left".
      BindButton(arrow.substr(std::string("spr_extra_button_").size()),
                 [this, tab, step] { Browse(tab, step); });
    }
    scene[Counter(tab)].SetLiteralText(fmt::format("{}/{}", current_[tab], count));
  }
  ShowReplayPictures();
  LayOutMusicRows();
  RegisterRows();
  RegisterLaunchRows();
}

// Gives the scene button of this name its press action and the shared hover. A button the scene
// lacks is skipped, so callers need not check.
void Extra::BindButton(const std::string& button, Callback press) {
  const Obj object = scene["spr_extra_button_" + button];
  if (!object.Exists()) return;
  // A control without an action still answers the pointer, and a press does nothing.
  if (!press) press = [] {};
  object.On(Event::kPress, std::move(press))
      .On(Event::kEnter, [this, button] { ButtonMouseEnter(button); })
      .On(Event::kLeave, [this, button] { ButtonMouseLeave(button); });
}

void Extra::BindTab(int tab) {
  const std::string name = TabName(tab);
  BindButton("close" + name, [this, tab] { CloseExtraScr(tab); });
  // A tab starts out unseen and without input, the same state in which CloseExtraScr leaves it.
  scene[Overlay(name)].SetAlpha(0).SetVisible(false).SetInput(false);
  // Some tabs may have an area that closes them on a press, in addition to the close button.
  if (const Obj zone = scene[Overlay(name) + "_close"]; zone.Exists()) {
    zone.SetInput(true)
        .On(Event::kPress, [this, tab] { CloseExtraScr(tab); })
        .On(Event::kEnter, [this] { engine.SetCursor(CURSOR_DOWN); })
        .On(Event::kLeave, [this] { engine.SetCursor(CURSOR_DEFAULT); });
  }
}

void Extra::LayOutMusicRows() {
  for (int track = 1; track <= kTrackCount; ++track) {
    // Rows are spaced from the first one, which keeps the place it has in the scene: track 4
    // stands 3 * 69 = 207 below it.
    scene["obj_extra_" + Row(track)].SetY(scene["obj_extra_" + Row(1)].Y() + kRowSpacing * (track - 1));
    BindButton(Row(track) + "_play", [this, track] { PlayExtraTrack(track, true); });
    BindButton(Row(track) + "_pause", [this, track] { PauseExtraTrack(track); });
    ShowTrackIdle(track);
  }
}

void Extra::PreOpen() {
  // Input is given back on each visit, in case the room was left in the middle of a fade that had
  // switched it off.
  scene[kName].SetInput(true);
  ActivateExtraScr(true);
}

void Extra::Open() {
  ld.SoundTheme(nullptr);
  ld.SoundEnv("aud_bonus_env");
  MgHoUpdate();
  // The track chosen last starts by itself. The false marks it as no press of a button, so a
  // missing sound device brings up no dialog.
  PlayExtraTrack(current_track_, false);
  ShowPendingBestTime();
}

void Extra::PreClose() {
  // With nothing playing, the rows already look idle and the channel is left alone.
  if (!is_playing_) return;
  engine.audio.StopChannel(AudioChannel::kSoundtrack);
  is_playing_ = false;
  ShowTrackIdle(current_track_);
}

// Switches the input of the hub's buttons, and of one more object when its name is given.
void Extra::ActivateExtraScr(bool input, const std::string& object) {
  scene[kMainGroup].SetInput(input);
  if (!object.empty()) scene[object].SetInput(input);
}

void Extra::UpdateExtraScr(int tab) {
  const std::string overlay = Overlay(TabName(tab));
  common.button_click_sound();
  // Both the button group and the room stop taking input before the fade, so a second tab cannot
  // be opened over this one as it appears.
  ActivateExtraScr(false);
  scene[kName].SetInput(false);
  for (const char* heading : kHubHeading) scene[heading].AnimateTo(Prop::kAlpha, 0, kFadeTime);
  // The tab is moved from its parking place into the room and made transparent before the fade, so
  // it does not flash up at full strength.
  scene[overlay].AttachTo(kName).SetVisible(true).SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kFadeTime,
                                                                        Ease::kLinear, [this, overlay] {
                                                                          ActivateExtraScr(true, overlay);
                                                                          scene[kName].SetInput(true);
                                                                        });
}

void Extra::CloseExtraScr(int tab) {
  const std::string overlay = Overlay(TabName(tab));
  common.button_click_sound();
  scene[kName].SetInput(false);
  for (const char* heading : kHubHeading) scene[heading].AnimateTo(Prop::kAlpha, 1, kFadeTime);
  scene[overlay].AnimateTo(Prop::kAlpha, 0, kFadeTime, Ease::kLinear, [this, overlay] {
    // Hidden and parked only when the fade has ended, as doing so earlier would make the tab
    // vanish at once.
    scene[overlay].SetVisible(false).SetInput(false).AttachTo(kTabParking);
    scene[kName].SetInput(true);
  });
}

int Extra::Current(const std::string& tab) const {
  // A plain lookup, so asking for an unknown tab adds no entry; it returns 0, which is no valid
  // page.
  const auto entry = current_.find(tab);
  return entry == current_.end() ? 0 : entry->second;
}

// Brings the pictures, counters and names of the two replay lists into line with current_. The
// comparison gives alpha 1 to the current picture and 0 to the others.
void Extra::MgHoUpdate() {
  for (const std::string tab : {"mg", "ho"}) {
    for (int index = 1; index <= Count(tab); ++index)
      scene[Picture(tab, index)].SetAlpha(index == current_[tab]);
    scene[Counter(tab)].SetLiteralText(fmt::format("{}/{}", current_[tab], Count(tab)));
    ShowReplayName(tab);
  }
}

void Extra::ShowReplayPictures() {
  for (const auto& [tab, list] : {std::pair{"mg", &kReplayMiniGames}, std::pair{"ho", &kReplayScenes}}) {
    for (int index = 1; index <= static_cast<int>(list->size()); ++index) {
      const std::string module = ReplayEntry(*list, index);
      // The folder is used without a check, so each module in the two replay lists must be one
      // that ReplayFolder knows.
      const std::string miniature =
          "assets/levels/" + *ReplayReturns::ReplayFolder(module) + "/" + module + "/miniback";
      // Where the module has no miniature of this name, the picture keeps what the scene gave it.
      if (engine.Assets().FindResource(miniature)) scene[Picture(tab, index)].SetRes(miniature);
    }
  }
}

void Extra::ShowReplayName(const std::string& tab) {
  const auto& list = tab == "mg" ? kReplayMiniGames : kReplayScenes;
  scene["txt_extra_" + tab + "_name"].SetText("str_extra_replay_" + ReplayEntry(list, current_[tab]));
}

void Extra::Browse(const std::string& tab, int step) {
  const int count = Count(tab);
  const int current = current_[tab];
  // Moves to a 0-based page, steps, and wraps at both ends. With 12 pages, left from 1 gives (0 -
  // 1 + 12) % 12 + 1 = 12, and right from 12 gives 12 % 12 + 1 = 1. Adding the count keeps the
  // remainder from going negative.
  const int next = (current - 1 + step + count) % count + 1;
  const std::string arrows = "obj_extra_" + tab + "_arrows";
  // The arrows wait for the fade to end; a press in between would start a second change while two
  // pictures are still half visible.
  scene[kName].SetInput(false);
  ActivateExtraScr(false, arrows);
  scene[Picture(tab, next)].AnimateTo(Prop::kAlpha, 1, kFadeTime);
  scene[Picture(tab, current)].AnimateTo(Prop::kAlpha, 0, kFadeTime, Ease::kLinear, [this, arrows] {
    ActivateExtraScr(true, arrows);
    scene[kName].SetInput(true);
  });
  scene[Counter(tab)].SetLiteralText(fmt::format("{}/{}", next, count));
  // Has to come before ShowReplayName, which reads the page from here.
  current_[tab] = next;
  if (tab == "mg" || tab == "ho") ShowReplayName(tab);
  // Only the replay lists keep their page in the profile, where Init picks it up again; the other
  // lists start from page 1.
  if (tab == "mg") profile_state.extra_mg_current = next;
  if (tab == "ho") profile_state.extra_ho_current = next;
  common.button_click_sound();
}

// The resting look of a row: the play button is offered, the pause button and the highlight are
// hidden, and the title has its idle colour.
void Extra::ShowTrackIdle(int track) {
  scene[PlayButton(track)].SetAlpha(1).SetVisible(true).SetInput(true);
  scene[PauseButton(track)].SetAlpha(0).SetVisible(false).SetInput(false);
  scene[Highlight(track)].SetAlpha(0).SetActive(false).SetVisible(false);
  scene[Title(track)].SetColor(kTitleIdle);
}

void Extra::PlayExtraTrack(int track, bool is_button) {
  // Without a sound device no state changes, so the row still offers its play button. Only a press
  // by the player brings up the message.
  if (engine.audio.IsDeviceMissing()) {
    if (is_button) common.DialogWindowShow("common", "noaudio");
    return;
  }
  // The old track's row must be reset before current_track_ is overwritten below, or the wrong row
  // would go idle and two would look active.
  if (is_playing_) {
    engine.audio.StopChannel(AudioChannel::kSoundtrack);
    ShowTrackIdle(current_track_);
  }
  scene[Title(current_track_)].SetColor(kTitleIdle);
  current_track_ = track;
  engine.audio.Play(AudioChannel::kSoundtrack, SoundtrackAsset(track), {.loop = true, .stream = true});
  is_playing_ = true;
  // The pause button takes the place of the play button, and only one of the two accepts clicks at
  // a time.
  scene[PlayButton(track)].SetAlpha(0).SetInput(false);
  scene[PauseButton(track)].SetAlpha(1).SetVisible(true).SetInput(true);
  scene[Highlight(track)].SetActive(true).SetVisible(true).SetAlpha(1);
  scene[Title(track)].SetColor(kTitlePlaying);
}

void Extra::PauseExtraTrack(int track) {
  // The channel is stopped, not held, so pressing play again calls Play for the track anew.
  // current_track_ is kept, and the next visit starts with it.
  engine.audio.StopChannel(AudioChannel::kSoundtrack);
  is_playing_ = false;
  ShowTrackIdle(track);
}

void Extra::ButtonMouseEnter(const std::string& name) {
  if (name == "menu") {
    engine.SetCursor(CURSOR_DOWN);
  } else if (IsMainButton(name)) {
    engine.SetCursor(CURSOR_LOUPE);
    // Only the hub's main buttons have a label that pops up; the rest show just the cursor, the
    // highlight and the caption's colour.
    interface.PopupShow("str_extra_button_" + name, {}, kDoorLabelFrom);
  } else {
    engine.SetCursor(CURSOR_HAND);
  }
  const Obj focus = scene["spr_extra_button_" + name + "_focus"];
  // Only the rest of the way is animated: from alpha 0.5 it takes 0.15 seconds, so a glow caught
  // midway keeps its speed.
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 1, kFadeTime * (1 - focus.Alpha()));
  if (const Obj caption = scene["txt_extra_button_" + name]; caption.Exists()) {
    caption.Animate(kColor, {{kCaptionFade, Ease::kLinear, 1, 1, 1}});
  }
  if (const auto door = doors_.find(name); door != doors_.end()) {
    // Recorded even if the door cannot move now, because the callback at the end of a running clip
    // decides by this flag.
    door->second.hover = true;
    OpenDoor(name);
  }
}

void Extra::ButtonMouseLeave(const std::string& name) {
  engine.SetCursor(CURSOR_DEFAULT);
  interface.PopupHide();
  const Obj focus = scene["spr_extra_button_" + name + "_focus"];
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 0, kFadeTime * focus.Alpha());
  if (const Obj caption = scene["txt_extra_button_" + name]; caption.Exists()) {
    caption.Animate(kColor, {{kCaptionFade, Ease::kLinear, kCaptionIdle.r, kCaptionIdle.g, kCaptionIdle.b}});
  }
  if (const auto door = doors_.find(name); door != doors_.end()) {
    // Cleared before CloseDoor is called. If the opening clip is still running, that call returns
    // without effect and the clip's own callback closes the door.
    door->second.hover = false;
    CloseDoor(name);
  }
}

// A running clip is never cut short: the door follows the pointer once its clip ends.
void Extra::OpenDoor(const std::string& key) {
  const Obj anim = scene["anm_extra_" + key];
  if (!anim.Exists() || anim.Playing()) return;
  // Throws for an unknown key; the callers pass only keys already found in doors_.
  const Door& door = doors_.at(key);
  ld.SoundSfx(door.open_sound);
  anim.PlayClip(door.open_clip, [this, key] {
    // A pointer that has crossed quickly is gone by now, so the door closes again at once. If it
    // left and came back during the clip, the flag is true and the door stays open.
    if (!doors_.at(key).hover) CloseDoor(key);
  });
}

void Extra::CloseDoor(const std::string& key) {
  const Obj anim = scene["anm_extra_" + key];
  if (!anim.Exists() || anim.Playing()) return;
  const Door& door = doors_.at(key);
  ld.SoundSfx(door.close_sound);
  anim.PlayClip(door.close_clip, [this, key] {
    // The mirror case: the pointer returned while the door was closing, so it opens again without
    // a new enter event.
    if (doors_.at(key).hover) OpenDoor(key);
  });
}

}  // namespace sb
