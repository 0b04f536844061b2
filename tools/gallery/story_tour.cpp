#include <algorithm>
#include <array>
#include <optional>

#include "game/interface/dialogs/int_dialog_task.h"
#include "tools/gallery/tours.h"
#include "tools/playtest/begin_chapter.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

// The widgets that show one text at a time over the game, each in "txt_<widget>".
constexpr std::array kPagedWidgets = {"int_tutorial", "int_dialog_story", "int_dialog_character"};
// The inventory bar and a puzzle's rules panel share the bottom of the screen, and fade one into the other
// as a puzzle opens and closes.
constexpr std::array kBottomWidgets = {"int_inventory", "int_button_info_impl"};
constexpr float kClearingSeconds = 0.7;
constexpr int kMostWaits = 20;

// Looks over the bot's shoulder, and stops it where it would hurry past something new.
class StoryWatcher {
 public:
  StoryWatcher(Driver& driver, Album& album) : driver_(driver), album_(album) {}

  // Called after every frame. True when the bot is to stand back for `Linger`.
  bool Watch() {
    if (Level().common.is_inmenunow) return false;
    if (!Video().empty()) return IsNewFilm();
    if (!Page().empty()) return !album_.Has(Page());
    if (!NewPlaceFilm().empty()) return true;
    if (Level().subroom.IsClosingNow() || Level().room.IsSwitching()) {
      // A step is often marked before its clip has played, so the very last look is the better one.
      if (const std::string left = std::exchange(place_, ""); !left.empty()) TakeLast(left);
      return Level().room.IsSwitching() && IsNew(driver_.Room());
    }
    place_ = Level().common_impl.GetCurrentPlace();
    if (IsNew(place_)) return true;
    TakeIfChanged(place_);
    return false;
  }

  void Linger() {
    if (IsNewFilm() || !NewPlaceFilm().empty()) return FilmAllNew();
    WaitForClearView();
    if (!Page().empty()) {
      album_.Take(Page());
      if (Level().interface.TutorialAccept()) WaitForClearView();
    }
    const std::string place = Level().common_impl.GetCurrentPlace();
    if (!Video().empty() || !Page().empty() || !IsNew(place)) return;
    album_.Take(place + "-first");
    if (place.starts_with("rm_")) rooms_.push_back(place);
  }

  // Goes back through the rooms, which the bot left with a goal or a remark in the way.
  void Revisit(const std::string& map_name) {
    for (auto room = rooms_.rbegin(); room != rooms_.rend(); ++room) {
      Level().cmn.GotoRoom(*room);
      WaitForClearView();
      album_.Take(*room + "-last");
    }
    Level().interface.MapShow();
    WaitForClearView();
    if (Level().interface.TutorialAccept()) WaitForClearView();
    album_.Take(map_name);
  }

 private:
  const Context& Level() const { return LevelOf(driver_); }

  bool IsNew(const std::string& place) const { return !place.empty() && !album_.Has(place + "-first"); }
  bool IsNewFilm() const { return !Video().empty() && !album_.Has(Video() + "-1"); }

  // One film may lead into the next: a chapter's last into the next chapter's first, a film in a place into
  // one over the game. The bot, once let go, would skip the next on its first step.
  void FilmAllNew() {
    while (true) {
      if (IsNewFilm()) {
        Film(driver_, album_, Video());
      } else if (const std::string film = NewPlaceFilm(); !film.empty()) {
        Film(driver_, album_, film, [this, film] { return Video().empty() && PlaceFilm() == film; });
      } else {
        return;
      }
    }
  }

  // A room may play its video by itself, behind an empty video dialog.
  std::string Video() const {
    const std::optional<std::string> video = Level().interface.GetDialogVideoActive();
    if (!video) return "";
    return video->empty() ? "vid_" + driver_.Room() : *video;
  }

  // A film that plays in the room or zone itself, among its pictures.
  std::string PlaceFilm() const {
    const std::string place = Level().common_impl.GetCurrentPlace();
    if (place.empty()) return "";
    for (const std::string& part : driver_[place].Children()) {
      const Obj film = driver_[part];
      if (part.starts_with("vid_") && film.IsShown() && film.Playing()) return part;
    }
    return "";
  }
  std::string NewPlaceFilm() const {
    const std::string film = PlaceFilm();
    return film.empty() || album_.Has(film + "-1") ? "" : film;
  }

  void WaitForClearView() {
    const auto is_clear = [this] {
      const IntDialogTask* toast = Level().modules.Find<IntDialogTask>();
      const bool bottom_fading = std::ranges::any_of(
          kBottomWidgets, [this](const char* widget) { return driver_[widget].IsAnimating(Prop::kAlpha); });
      return driver_.GetGame().IsSettled() && (!toast || toast->IsFullyHidden()) && !bottom_fading;
    };
    for (int waits = 0; waits < kMostWaits; ++waits) {
      driver_.Wait(kClearingSeconds);
      if (is_clear() || !Video().empty() || !Page().empty()) return;
    }
  }

  std::string Page() const {
    for (const std::string widget : kPagedWidgets) {
      const Obj text = driver_["txt_" + widget];
      if (driver_[widget].Input() && text.IsShown()) return "page-" + text.Text();
    }
    return "";
  }

  void TakeIfChanged(const std::string& place) {
    const long done = std::ranges::count_if(Level().cmn.ActiveProgress().steps,
                                            [](const auto& step) { return step.second.done; });
    if (std::exchange(steps_done_, done) != done) TakeLast(place);
  }

  void TakeLast(const std::string& place) {
    if (!place.empty() && !place.starts_with("rm_")) album_.Take(place + "-last");
  }

  Driver& driver_;
  Album& album_;
  std::string place_;  // Empty between two places.
  std::vector<std::string> rooms_;
  long steps_done_ = 0;
};

// Watches the bot play the running chapter until `last_step`, then looks at its rooms once more and at its
// map. Returns what stopped the bot short of the step, or nothing.
std::optional<std::string> WatchChapter(Driver& driver, Album& album, const std::string& last_step,
                                        const std::string& map_name) {
  StoryWatcher watcher(driver, album);
  std::optional<std::string> failure;
  try {
    while (!PlayTo(driver, last_step, {.interrupt = [&] { return watcher.Watch(); }})) watcher.Linger();
  } catch (const PlayError& error) {
    failure = error.what();
  }
  watcher.Revisit(map_name);
  return failure;
}

}  // namespace

void TourStory(Driver& driver, Album& album, const std::string& last_step) {
  BeginStory(LevelOf(driver), kStoryPlayer);
  if (const auto failure = WatchChapter(driver, album, last_step, "map")) throw PlayError(*failure);
}

std::optional<std::string> TourBonus(Driver& driver, Album& album, const std::string& last_step) {
  BeginBonusChapter(driver, kBonusPlayer, /*settle=*/false);
  return WatchChapter(driver, album, last_step, "map-ext");
}

}  // namespace sb
