/*
 * Builds each list as rows under one container that is thrown away and made again, then sizes the
 * scroll bar to the number of rows. Rows are named by list type and entry index, which lets the
 * step search find them again and lets a tapped step say how far to execute. A tap runs its action
 * and then usually `CheIOS_clk`, which resets the search, the thumb and the scroll ratio. That
 * ratio, `state_.value`, is set by `SetScrollBar` and read by `CheIOS_drag`, so a list must be
 * built before it is dragged.
 */
#include <fmt/format.h>
#include <algorithm>

#include "game/devtools/touch_menu/touch_menu.h"
#include "game/hubs.h"

// The scrolling lists of the touch menu: steps, rooms, debug functions (and the account lists, which
// build on `CheIOS_list_update`), the step search keyboard, and progress execution.
namespace sb {
namespace {

constexpr char kListFrame[] = "obj_dialog_cheater_list_full";
constexpr char kContainer[] = "obj_dialog_cheater_list";
constexpr char kContainerParent[] = "obj_dialog_cheater_full";
constexpr char kScrollBar[] = "obj_dialog_cheater_scroll_full";
constexpr char kThumb[] = "spr_dialog_cheater_scroll";
constexpr char kKeyboard[] = "obj_dialog_cheater_keyboard";
constexpr char kTyped[] = "txt_dialog_cheater_keyboard";
constexpr char kResult[] = "txt_dialog_cheater_keyboard_info";
constexpr char kEditor[] = "obj_dialog_cheater_placement_target_edit";
constexpr char kRowPicture[] = "assets/levels/common/port/cheater_ios/back_list";
constexpr char kOlderRowPicture[] = "assets/levels/common/cheater_ios/back_list";
constexpr char kFont[] = "assets/levels/common/port/cheater_ios/font";
constexpr char kOlderFont[] = "assets/levels/common/cheater_ios/font";
// Under the sounds' own folder, as every effect is named.
constexpr char kKeySound[] = "levels/common/port/keyboard/aud_enter_name";
constexpr char kOlderKeySound[] = "levels/common/keyboard/aud_enter_name";
constexpr char kKeyPrefix[] = "wnd_cheater_ios_keyboard_";
constexpr float kContainerY = -233;
constexpr float kLabelX = -110;
constexpr float kLabelSize = 17;
constexpr float kThumbGrip = 20;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kWinTint{1.0f, 0.7f, 0.7f};
constexpr Color kVideoTint{0.7f, 0.7f, 1.0f};
constexpr Color kUseTint{0.7f, 1.0f, 0.7f};
constexpr Color kDimmed{0.3f, 0.3f, 0.3f};
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 1, 0};

// Matches the part anywhere in the text, not just at its start.
bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The first match wins, so a step name holding both "win_" and "use_" gets the win tint. Rooms are
// tested for their own marks and share two of the step colours.
std::optional<Color> LabelColour(const std::string& type, const std::string& label) {
  if (type == "room") {
    if (Holds(label, "mg_")) return kWinTint;
    if (Holds(label, "ho_")) return kVideoTint;
    return std::nullopt;
  }
  if (Holds(label, "win_") || Holds(label, "opn_")) return kWinTint;
  if (Holds(label, "vid_") || Holds(label, "clk_")) return kVideoTint;
  if (Holds(label, "use_")) return kUseTint;
  return std::nullopt;
}

// Every list is built afresh in an empty container, scrolled to its top.
void RenewContainer(Scene& scene) {
  // The old rows hang under this node, and a new list of the same type reuses their names, so they
  // must go before any row is made.
  scene[kContainer].Delete();
  scene.Create(kContainer, ObjectKind::kNode, kContainerParent)
      .SetVisible(true)
      .SetActive(true)
      .SetInput(true)
      .SetPos({0, kContainerY});
}

std::string RowNode(const std::string& type, int index) {
  return fmt::format("obj_dialog_cheater_{}_{}", type, index);
}

}  // namespace

std::vector<std::string> CheaterIos::Walkthrough() const {
  // Our walkthrough holds plain names; the older copy never knew of records, and neither needs to here.
  return game.progress_names;
}

// Looks the step up without adding a record; a step that has none counts as not done.
bool CheaterIos::IsStepDone(const std::string& step) const {
  const Progress& progress = profile_state.Current();
  const auto entry = progress.steps.find(step);
  return entry != progress.steps.end() && entry->second.done;
}

std::variant<int, std::string> CheaterIos::CheIOS_ProgressFind(bool number_wanted) const {
  const std::vector<std::string> steps = Walkthrough();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (IsStepDone(steps[i])) continue;
    if (number_wanted) return static_cast<int>(i + 1);
    return steps[i];
  }
  // With every step done, the answer is the last step: its number, or its name. An empty
  // walkthrough gives 0 or an empty name, so a caller must not use the number as an index
  // unchecked.
  if (number_wanted) return static_cast<int>(steps.size());
  return steps.empty() ? std::string() : steps.back();
}

// Marks the undone steps from `first` to `last`, both 1-based and inclusive, and queues the
// subscribers of each. A missing `first`, or one beyond `last`, marks nothing, yet the room's
// handlers still run.
void CheaterIos::CheIOS_ProgressExecute(std::optional<int> first, int last) {
  state_.executing = true;
  const std::vector<std::string> steps = Walkthrough();
  if (first && *first <= last) {
    // The range is cut to the walkthrough: a `first` of 0, as an empty walkthrough gives, becomes
    // 1, and a `last` past the end stops at the final step.
    for (int i = std::max(*first, 1); i <= static_cast<int>(steps.size()) && i <= last; ++i) {
      const std::string& step = steps[static_cast<std::size_t>(i - 1)];
      ProgressEntry& entry = profile_state.Current().steps[step];
      // Steps already done inside the range are passed over, so their subscribers are not queued a
      // second time.
      if (entry.done) continue;
      // Written straight into the record: the touch menu skips the progress store's bookkeeping.
      entry.done = true;
      cmn.AddSubscribersToQueue(step);
    }
  }
  // Called once after the whole range, while `executing` is still true, so handlers can tell this
  // run from ordinary play.
  cmn.CallRoomEventHandlers(cmn.GetCurrentRoom());
  state_.executing = false;
}

// `index` names the nodes and `row` places them. They differ when done steps are left out: with
// steps 1 to 3 done, step 4 keeps index 4 but is row 1, at height 0.
void CheaterIos::MakeRow(const std::string& type, int index, int row, const std::string& label,
                         const std::function<void()>& on_press) const {
  const bool older = GetCopy() == Copy::kOlder;
  const std::string node = RowNode(type, index);
  scene.Create(node, ObjectKind::kNode, kContainer)
      .SetPos({0, static_cast<float>(row - 1) * kRowHeight})
      .SetVisible(true)
      .SetActive(true)
      .SetInput(true);
  const Obj back =
      scene.Create(fmt::format("spr_dialog_cheater_{}_{}", type, index), ObjectKind::kSprite, node);
  back.SetPos({0, 0})
      .SetRes(older ? kOlderRowPicture : kRowPicture)
      .SetInput(true)
      .On(Event::kPress, on_press);
  if (row % 2 == 0) back.SetColor(kGrey);
  // Comes after the grey of even rows so that a win step keeps its tint on either kind of row.
  if (type != "room" && Holds(label, "win_")) back.SetColor(kWinTint);

  const Obj text =
      scene.Create(fmt::format("txt_dialog_cheater_{}_{}", type, index), ObjectKind::kText, node);
  // The label lies over the backing sprite and takes no input, since the press handler belongs to
  // the sprite.
  text.SetPos({kLabelX, 0})
      .SetZ(1)
      .SetInput(false)
      .Set({{Prop::kFont, std::string(older ? kOlderFont : kFont)}})
      .SetFontSize(kLabelSize)
      .SetAlign(TextAlign::kStart)
      .SetLiteralText(label);
  if (const std::optional<Color> colour = LabelColour(type, label)) text.SetColor(*colour);
}

// `type` does more than name the nodes: it picks the label colours, what a tap does and whether
// the list stays open. Entries with an empty name get no row and leave no gap.
void CheaterIos::CheIOS_list_update(const std::vector<TouchMenuEntry>& entries, const std::string& type) {
  RenewContainer(scene);
  int rows = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    std::string label = entries[i].name;
    if (type == "progress" && IsStepDone(label)) label.clear();
    if (label.empty()) continue;
    ++rows;
    std::function<void()> on_press;
    if (type == "progress") {
      // A tapped step runs everything undone up to itself: with steps 1 to 3 done, tapping step 6
      // marks 4, 5 and 6. The first undone step is looked up at the tap. `std::get<int>` fits
      // because asking for a number returns an int on every path.
      on_press = [this, index] {
        CheIOS_ProgressExecute(std::get<int>(CheIOS_ProgressFind(true)), index);
        CheIOS_clk();
      };
    } else {
      const std::function<void()> run = entries[i].callFunc;
      // A platform row fills the same frame with the id list, so closing the frame after it would
      // hide that new list at once.
      const bool keeps_frame =
          type == "marketing_platform" || (type == "example" && GetCopy() == Copy::kOlder);
      on_press = [this, run, keeps_frame] {
        if (run) run();
        if (!keeps_frame) CheIOS_clk();
      };
    }
    MakeRow(type, index, rows, label, on_press);
  }
  SetScrollBar(rows);
}

void CheaterIos::SetScrollBar(int rows) {
  // Height of the rows that do not fit. Twenty rows leave (20 - 16) * 32 = 128 pixels, a ratio of
  // 128 / 474, or about 0.27; sixteen or fewer hide the bar and set the ratio to 0.
  const float overflow = static_cast<float>(rows - kVisibleRows) * kRowHeight;
  const Obj bar = scene[kScrollBar];
  if (overflow < 1) {
    state_.value = 0;
    bar.SetAlpha(0).SetInput(false);
  } else {
    state_.value = overflow / kThumbTravel;
    bar.SetAlpha(1).SetInput(true);
  }
}

void CheaterIos::CheIOS_progress_update() {
  std::vector<TouchMenuEntry> entries;
  // No action is needed, because `CheIOS_list_update` gives step rows their own.
  for (const std::string& step : Walkthrough()) entries.push_back({step, nullptr});
  CheIOS_list_update(entries, "progress");
}

// Makes its rows directly, as no room is ever left out and index and row are the same number. It
// therefore has to renew the container and set the scroll bar itself.
void CheaterIos::CheIOS_room_update() {
  RenewContainer(scene);
  const std::vector<std::string> places = game.room_names;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int n = static_cast<int>(i + 1);
    const std::string place = places[i];
    MakeRow("room", n, n, place, [this, place] {
      common.GotoRoom(place);
      CheIOS_clk();
    });
  }
  SetScrollBar(static_cast<int>(places.size()));
}

void CheaterIos::CheIOS_example_update() {
  ShowListFrame();
  AchievementsRecord& record = profile_state.achievements;
  // These helpers are copied into the rows, since the locals end with this call. `record` refers
  // to the profile's own achievements, so a later tap changes the live record.
  const auto all_collectibles = [this, &record](bool without_first) {
    const int count = static_cast<int>(record.miniature.size());
    for (int i = 0; i < count; ++i)
      record.miniature[static_cast<std::size_t>(i)] = !(without_first && i == 0);
    engine.log.Trace(without_first ? fmt::format("!!!You get {}/{} Collectibles!!!", count - 1, count)
                                   : fmt::format("!!!You get {} Collectibles!!!", count));
  };
  const auto all_achievements = [this, &record](bool without_first) {
    static constexpr const char* kFlags[] = {
        "ho_complete_task_3", "ho_complete_task_5",  "ho_complete_task_10", "ho_less_1min",
        "ho_more_10min",      "ho_without_hint_all", "mg_without_skip_all", "coll_all",
        "puzz_all",           "mg_less_1min",        "sgm_wingame"};
    static constexpr int kCounterTop = 10;
    static constexpr int kCounterSteps[] = {1, 3, 5, 10};
    for (const char* id : kFlags) {
      // Compares addresses, not text, which works because `id` is taken from this same array.
      if (without_first && id == kFlags[0]) {
        record.flag[id] = false;
        continue;
      }
      record.flag[id] = true;
      interface.AchShow("achievement", {.text = id});
    }
    for (const char* id : kCounterAchievements) {
      record.counter[id] = kCounterTop;
      // The stored counter goes straight to 10, but a notice is shown for each of the stages 1, 3,
      // 5 and 10.
      for (int count : kCounterSteps) interface.AchShow("achievement", {.text = id, .count = count});
    }
  };
  const auto all_puzzles = [this, &record](bool without_first) {
    const int count = static_cast<int>(record.puzzle.size());
    if (without_first) record.puzzle[0] = false;
    // `k` is the 1-based number in the picture's name, and its flag sits at k - 1. Starting at 2
    // leaves the first flag as cleared above and shows no picture for it.
    for (int k = without_first ? 2 : 1; k <= count; ++k) {
      record.puzzle[static_cast<std::size_t>(k - 1)] = true;
      interface.GetPuzzle(fmt::format("spr_puzzle_{}", k));
    }
    engine.log.Trace(without_first ? "!!!You get all Puzzles without first!" : "!!!You get all Puzzles!");
  };
  CheIOS_list_update(
      {
          {"testFunc", [this] { testFunc(); }},
          {"AndroidBack",
           [this] {
             if (auto* back = modules.Find<BackKeyHandler>()) back->AndroidBackPressed();
           }},
          {"getAllCollect", [all_collectibles] { all_collectibles(false); }},
          {"getAllCollectWithoutFirst", [all_collectibles] { all_collectibles(true); }},
          {"getAllAch", [all_achievements] { all_achievements(false); }},
          {"getAllAchWithoutFirst", [all_achievements] { all_achievements(true); }},
          {"getAllPuzzlesWithoutFirst", [all_puzzles] { all_puzzles(true); }},
          {"getAllPuzzles", [all_puzzles] { all_puzzles(false); }},
      },
      "example");
}

// Closes the list, the keyboard and the target editor together. The thumb and the ratio go back to
// 0 to match the next list, which starts at its top.
void CheaterIos::CheIOS_clk() {
  scene[kEditor].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
  scene[kTyped].SetLiteralText("");
  scene[kResult].SetLiteralText("").SetColor(kYellow);
  scene[kListFrame].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
  scene[kKeyboard].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
  scene[kThumb].SetY(0);
  state_.value = 0;
}

void CheaterIos::CheIOS_drag() {
  const Vec2 pointer = engine.GetInput().Pointer();
  // The grip offset is taken off before the limits apply: a pointer at 257 puts the thumb at 237,
  // half its travel, and twenty rows then move up by 64, half of their 128 overflow.
  const float thumb = std::clamp(pointer.y - kThumbGrip, 0.f, kThumbTravel);
  scene[kThumb].SetY(thumb);
  scene[kContainer].SetY(kContainerY - thumb * state_.value);
}

// Only dims, never brightens. That is enough when a letter is added, since longer text can match
// no step that the shorter text missed; other callers must undim first.
int CheaterIos::SearchRows(const std::string& typed) const {
  const std::vector<std::string> steps = Walkthrough();
  int matches = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (IsStepDone(steps[i])) continue;
    if (steps[i].find(typed) != std::string::npos) {
      ++matches;
    } else {
      const Obj row = scene[RowNode("progress", static_cast<int>(i + 1))];
      // A step finished since the list was built has been skipped above; one with no row on screen
      // is still counted when it matches.
      if (row.Exists()) row.SetColor(kDimmed);
    }
  }
  return matches;
}

void CheaterIos::UndimRows() const {
  const std::vector<std::string> steps = Walkthrough();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Obj row = scene[RowNode("progress", static_cast<int>(i + 1))];
    if (row.Exists()) row.SetColor(Color::kWhite);
  }
}

void CheaterIos::ShowSearchResult(int matches, bool empty_text) const {
  const Obj result = scene[kResult];
  if (empty_text) {
    result.SetLiteralText("");
  } else if (matches == 0) {
    result.SetLiteralText("Not Found").SetColor(kRed);
  } else {
    result.SetLiteralText(fmt::format("Found: {}", matches)).SetColor(kYellow);
  }
  // With nothing found, every row would be dark, so the list returns to full brightness.
  if (matches == 0 || empty_text) UndimRows();
}

void CheaterIos::CheIOS_ButtonTap(const std::string& key) {
  // Set before `CheIOS_ButtonFadeOn`, which reads it to choose the key to flash.
  last_key_ = key;
  ld.SoundSfx(GetCopy() == Copy::kOlder ? kOlderKeySound : kKeySound);
  CheIOS_ButtonFadeOn();
  const std::string typed = scene[kTyped].Text();
  // The sound and flash come even when the text is full: at 15 characters a further key adds
  // nothing.
  if (static_cast<int>(typed.size()) >= kMaxTyped || key.empty()) return;
  // Only the last character of the key's name is typed.
  const std::string longer = typed + key.back();
  scene[kTyped].SetLiteralText(longer);
  ShowSearchResult(SearchRows(longer), false);
}

void CheaterIos::CheIOS_BackspaceTap() {
  ld.SoundSfx(GetCopy() == Copy::kOlder ? kOlderKeySound : kKeySound);
  CheIOS_ButtonFadeOn();
  std::string typed = scene[kTyped].Text();
  if (typed.empty()) {
    ShowSearchResult(0, true);
    return;
  }
  // Shorter text can match rows that the longer text had dimmed, so all are brightened before the
  // new search dims again.
  UndimRows();
  typed.pop_back();
  scene[kTyped].SetLiteralText(typed);
  ShowSearchResult(typed.empty() ? 0 : SearchRows(typed), typed.empty());
}

void CheaterIos::CheIOS_ButtonFadeOn() {
  if (!last_key_) return;  // Nothing has been tapped yet.
  scene[kKeyPrefix + *last_key_].Animate(kColor, {{0, Ease::kLinear, Color::kWhite},
                                                  {0.15, Ease::kLinear, Color{0.6f, 0.6f, 0.6f}},
                                                  {0.30, Ease::kLinear, Color::kWhite}});
}

}  // namespace sb
