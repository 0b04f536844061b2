/*
 * Runs a search split into pages, where `level` says which page's tasks can be found and which
 * picture, voice and text go with it. A find that completes a page calls `ChangeLevel`, which
 * saves the new number, locks input and starts one of two animated turns. Both turns end in
 * `FinishTurn`, which unlocks and brings up the new page. Opening swaps the usual task list for a
 * copy of the panel holding the page's text, and closing swaps it back. The saved page and the
 * recorded finds must agree, which `OwnStateIsSound` checks.
 */
#include "levels/levelext/ho_grisellostoryext/grisello_story_ext.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/text/markup.h"
#include "game/hubs.h"
#include "game/interface/panels/int_taskpanel_impl.h"

namespace sb {
namespace {

struct Page {
  std::vector<std::string> tasks;
  const char* clip;  // Of the page picture, while the page is on screen.
};

// Entry 0 is page 1. Each task belongs to one page, and a page turns when its whole list is found,
// so a key listed here must be findable on that page.
const std::array<Page, GriselloStoryExt::kPages> kPageTable = {{
    {{"aaa", "bbb", "ccc"}, "static_sc1"},
    {{"ddd", "eee", "fff"}, "static_sc2_1"},
    {{"ggg"}, "static_sc2_2"},
    {{"hhh", "iii"}, "static_sc2_3"},
    {{"jjj", "kkk"}, "static_sc3_1"},
    {{"lll"}, "static_sc4_2"},
}};

constexpr char kLevelField[] = "level";
constexpr char kPicture[] = "anm_grisellostoryext_static_scene";
constexpr char kTurn[] = "anm_grisellostoryext_change_scene";
// Drawn over a page's finds, with the page; taking no input.
constexpr char kFrontPrefix[] = "obj_grisellostoryext_front_";
constexpr char kHead[] = "obj_grisellostoryext_head";
constexpr char kPanelList[] = "obj_int_taskpanel";
constexpr char kPanelRoot[] = "int_taskpanel_impl";
constexpr char kPanelCopy[] = "obj_int_taskpanel_grisellostoryext";
constexpr char kPageText[] = "txt_grisellostoryext_taskpanel";
constexpr char kTurnSound[] = "aud_clk_nextstoryext_ho_caveext";
constexpr char kFont[] = "assets/fonts/signika-bold";
constexpr Color kTextColor{0.93f, 0.81f, 0.63f};
constexpr float kTextWidth = 650;
constexpr float kTextSize = 19;

// A turn within the book: the picture fades out under the turning page and back in on the new one.
constexpr float kFadeOutAt = 0.8;
constexpr float kFadeInAt = 1.2;
constexpr float kFadeSeconds = 0.4;
// The turn to the last page dips the picture to black and back.
constexpr float kDipLowAt = 1.2;
constexpr float kDipBackAt = 1.6;
constexpr float kDipHoldUntil = 0.8;
// The dawn takes over the fifth page, then gives way to the sixth: two clips of 90 frames.
constexpr float kDawnSeconds = 90 / kClipFramesPerSecond;

// Clamping keeps the index inside the table: 0 gives page 1 and 9 gives page 6.
const Page& PageOf(int page) {
  return kPageTable[static_cast<std::size_t>(std::clamp(page, 1, GriselloStoryExt::kPages) - 1)];
}

std::string Front(int page) { return kFrontPrefix + std::to_string(page); }

// Returns 0 for a task on no page. No level equals 0, so `SetInput` would keep such a task hidden,
// and `OwnStateIsSound` would count it as belonging to an earlier page.
int PageOfTask(const std::string& task) {
  for (int page = 1; page <= GriselloStoryExt::kPages; ++page) {
    if (std::ranges::find(PageOf(page).tasks, task) != PageOf(page).tasks.end()) return page;
  }
  return 0;
}

std::string ColourTag(Color color) {
  return "<color r='" + NumberToText(color.r) + "' g='" + NumberToText(color.g) + "' b='" +
         NumberToText(color.b) + "'>";
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void GriselloStoryExt::Init() {
  DefineSearch({.owner = "caveext", .reward = "amuletchefext"}, SearchEnding::kDialog);
  ItemFound = [this](const std::string&) {
    const std::vector<std::string>& tasks = PageOf(level).tasks;
    // Counts only finds of the current page: page 1 turns at three, page 3 at one. On page 6 the
    // `level < kPages` test stops any further turn. `ChangeLevel` raises `level` before returning,
    // so the refresh below already writes the new page's text.
    const auto on_page = std::ranges::count_if(Record().found, [&](const FoundRecord& find) {
      return std::ranges::find(tasks, find.task) != tasks.end();
    });
    if (on_page == std::ssize(tasks) && level < kPages) ChangeLevel();
    TextRefresh();
  };
}

void GriselloStoryExt::BeginRecord() {
  SearchFrame::BeginRecord();
  SavePage(1);
}

// `level` is read from the record before anything is drawn, since the clip, front piece, text and
// video are all picked by it. The copied panel and its text are made once and reused, because
// `Close` only hides the one and detaches the other.
void GriselloStoryExt::PreOpen() {
  SearchFrame::PreOpen();
  level = SavedPage();

  if (!scene[kPanelCopy].Exists()) ld.CopyObj(kPanelList, kPanelCopy, ObjectKind::kNode, kPanelRoot);
  if (!scene[kPageText].Exists()) {
    scene.Create(kPageText, ObjectKind::kText, kPanelCopy)
        .Set({{Prop::kFont, kFont}, {Prop::kWrapWidth, kTextWidth}})
        .SetFontSize(kTextSize)
        .SetColor(kTextColor)
        .SetInput(false);
  }
  scene[kPageText].AttachTo(kPanelCopy);
  scene[kPanelCopy].SetVisible(true);
  scene[kPanelList].SetVisible(false);

  SetInput();
  scene[kPicture].SetAlpha(1).LoopClip(PageOf(level).clip);
  scene[Front(level)].SetAlpha(1);
  TextRefresh();
  scene[Video(level)].AttachTo(kHead);
}

void GriselloStoryExt::Open() { startvoice(); }

void GriselloStoryExt::PreClose() {
  ld.SoundVoice(nullptr);
  SearchFrame::PreClose();
}

// Undoes the panel swap of `PreOpen`, so the ordinary task list is visible again outside this
// scene.
void GriselloStoryExt::Close() {
  scene[kPageText].Detach();
  scene[kPanelCopy].SetVisible(false);
  scene[kPanelList].SetVisible(true);
}

void GriselloStoryExt::startvoice() {
  scene[Video(level)].PlayVideo();
  ld.SoundVoice("aud_grisellostoryext_" + std::to_string(level) + "_voc");
}

// Only the page on screen shows its things, and only they take input.
void GriselloStoryExt::SetInput() {
  for (const std::string task : kTaskKeys) {
    const bool current = PageOfTask(task) == level;
    scene[ObjectOf(task)].Set(Prop::kAnimTag, "tag_" + task).SetVisible(current).SetInput(current);
  }
  for (int page = 1; page <= kPages; ++page) scene[Front(page)].SetVisible(page == level).SetInput(false);
}

// What stands in front of a page's finds comes and goes with the page's picture.
void GriselloStoryExt::FadeFront(int page, float alpha, float seconds) {
  const Obj front = scene[Front(page)];
  // A piece coming in is made visible at zero alpha first; one going out is hidden only when its
  // fade ends.
  if (alpha > 0) front.SetVisible(true).SetAlpha(0);
  front.AnimateTo(Prop::kAlpha, alpha, seconds, Ease::kLinear, [front, alpha] {
    if (alpha == 0) front.SetVisible(false);
  });
}

// The page's string marks its words with tags named after tasks. "<ggg>word</ggg>" becomes the
// same word inside a colour tag, in the completed colour once `ggg` is found. Without a task panel
// module both colours fall back to white, and a task with no tag in the string is skipped.
void GriselloStoryExt::TextRefresh() {
  const IntTaskpanelImpl* panel = modules.Find<IntTaskpanelImpl>();
  const Color marked = panel ? panel->GetTaskMarkedColors() : Color{1, 1, 1};
  const Color completed = panel ? panel->GetTaskCompletedColors() : Color{1, 1, 1};
  const std::string id = "str_grisellostoryext_" + std::to_string(level);
  std::string text = engine.strings.Get(id);
  for (const std::string& task : PageOf(level).tasks) {
    if (text.find("<" + task + ">") == std::string::npos) continue;
    ReplaceAll(text, "<" + task + ">", ColourTag(CheckCompleteTask(task) ? completed : marked));
    ReplaceAll(text, "</" + task + ">", "</color>");
  }
  scene[kPageText].SetText(text);
}

// The old video is stopped and detached before `level` changes, because its name is built from
// `level`. The new page is saved before the animation starts, so leaving during the turn reopens
// on the new page.
void GriselloStoryExt::ChangeLevel() {
  ld.SoundVoice(nullptr);
  scene[Video(level)].Stop().Detach();
  ++level;
  SavePage(level);
  scene[Video(level)].AttachTo(kHead);
  ld.Lock(true);
  if (level < kPages) {
    TurnWithin(level);
  } else {
    TurnToLast();
  }
}

// The old picture fades from 0.8 to 1.2 seconds and the new one from 1.2 to 1.6. The clip is
// swapped at 1.2, when the picture is at zero alpha, so the change is not seen.
void GriselloStoryExt::TurnWithin(int page) {
  scene[kTurn].PoseClip("change_scene", 0).Stop();
  ld.AnimPlay(
      kTurn, "change_scene", [this] { FinishTurn(); }, kTurnSound);
  ld.StartTimer(kFadeOutAt, [this, page] {
    scene[kPicture].AnimateTo(Prop::kAlpha, 0, kFadeSeconds);
    FadeFront(page - 1, 0, kFadeSeconds);
  });
  ld.StartTimer(kFadeInAt, [this, page] {
    scene[kPicture].LoopClip(PageOf(page).clip).AnimateTo(Prop::kAlpha, 1, kFadeSeconds);
    FadeFront(page, 1, kFadeSeconds);
  });
}

// Runs as a chain: `anim_sc3_2`, then the dip, then `anim_sc4`, then the looping clip and
// `FinishTurn`. The timer poses the first frame of `anim_sc4` at 1.2 seconds, the moment the dip
// reaches zero alpha.
void GriselloStoryExt::TurnToLast() {
  const auto dip = [this] {
    const Keys keys = {{0, Ease::kLinear, 1},
                       {kDipHoldUntil, Ease::kLinear, 1},
                       {kDipLowAt, Ease::kLinear, 0},
                       {kDipBackAt, Ease::kLinear, 1}};
    scene[kPicture].Animate(Prop::kAlpha, keys, [this] {
      FadeFront(kPages, 1, kDawnSeconds);
      ld.AnimPlay(kPicture, "anim_sc4", [this] {
        scene[kPicture].LoopClip(PageOf(kPages).clip);
        FinishTurn();
      });
    });
    ld.StartTimer(kDipLowAt, [this] { scene[kPicture].PoseClip("anim_sc4", 0).Stop(); });
  };
  FadeFront(kPages - 1, 0, kDawnSeconds);
  ld.AnimPlay(kPicture, "anim_sc3_2", dip, kTurnSound);
}

// Releases the lock taken in `ChangeLevel`. A turn that did not end here would leave input locked.
void GriselloStoryExt::FinishTurn() {
  ld.Lock(false);
  SetInput();
  startvoice();
}

// The prefix appears twice: page 2 gives "vid_grisellostoryext_vid_grisellostoryext_2_voc".
std::string GriselloStoryExt::Video(int page) const {
  const std::string voice = "vid_grisellostoryext_" + std::to_string(page) + "_voc";
  return "vid_grisellostoryext_" + voice;
}

// A missing or non-numeric field reads as page 1.
int GriselloStoryExt::SavedPage() const {
  const SavedValue& page = OwnField(kLevelField);
  return page.GetKind() == SavedValue::Kind::kNumber ? static_cast<int>(page.Number()) : 1;
}

void GriselloStoryExt::SavePage(int page) const { SetOwnField(kLevelField, page); }

// The page is a whole number from 1 to 6; the pages before it are all found, and nothing beyond it is.
bool GriselloStoryExt::OwnStateIsSound() const {
  const SavedValue& saved = OwnField(kLevelField);
  if (saved.GetKind() != SavedValue::Kind::kNumber) return false;
  const double page = saved.Number();
  // The range is tested before the cast, since casting a double too large for an int is undefined.
  if (page < 1 || page > kPages || page != static_cast<int>(page)) return false;
  const int current = static_cast<int>(page);
  // With page 3 saved, a missing `ddd` or a found `hhh` fails the check, while `ggg` may be
  // either.
  for (const std::string task : kTaskKeys) {
    const int of = PageOfTask(task);
    if (of > current && HasFind(task)) return false;
    if (of < current && !HasFind(task)) return false;
  }
  return true;
}

void GriselloStoryExt::ResetOwnState() { SavePage(1); }

}  // namespace sb
