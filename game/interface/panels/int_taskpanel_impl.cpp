// The word list's lines and slides.

#include "game/interface/panels/int_taskpanel_impl.h"

#include <algorithm>
#include <utility>

#include "engine/text/markup.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr float MOVE_ANIM_TIME = 0.5;

constexpr float kSidePanelTravel = 144;

// Parameters 0 to 2 hold the colour. SetTask reads this one back as Prop::kParam3, so the two must
// change together.
constexpr int kWordsParam = 3;
constexpr int kCountParam = 4;

constexpr float kListFontSize = 20;
constexpr float kLoneFontSize = 30;
// Below this size FitLine narrows the letters instead.
constexpr float kSmallestFontSize = 15;
// Between two words of a line, wide enough that they never read as one entry.
constexpr float kWordGap = 24;

}  // namespace

void IntTaskpanelImpl::Init() { Root().SetY(hidden_y_); }

void IntTaskpanelImpl::ShowAnim(const std::string& event_id) {
  Root().Animate(Prop::kPosY, Tween(hidden_y_, shown_y_, MOVE_ANIM_TIME, Ease::kOut), End(event_id));
}

void IntTaskpanelImpl::HideAnim(const std::string& event_id) {
  SlideOut(Tween(shown_y_, hidden_y_, MOVE_ANIM_TIME, Ease::kIn), event_id);
  RetractSidePanel();
}

// The flag is dropped at the start, so a find landing during the slide updates its listed line.
// The rest waits until the panel is out of view, where the returning strip and lines can't be
// seen. The end is reported before the swap is undone.
void IntTaskpanelImpl::SlideOut(Keys keys, const std::string& event_id) {
  is_show_task_last_ = false;
  Root().Animate(Prop::kPosY, std::move(keys), [this, event_id] {
    done_suffix_.clear();
    Invoke(End(event_id));
    swap_.End();
    ResetTaskVisible();
  });
}

void IntTaskpanelImpl::ShowMiniAnim() {
  scene[kZoneSidePanel].AttachTo("subroom").SetVisible(true).SetZ(-1).Animate(
      Prop::kPosX, Tween(0, kSidePanelTravel, MOVE_ANIM_TIME, Ease::kOut));
}

// Goes back in half the time it took to come out, 0.25 seconds. What was attached is let go at the
// end, so it rides along until then.
void IntTaskpanelImpl::RetractSidePanel() {
  const Obj panel = scene[kZoneSidePanel];
  if (!panel.Exists()) return;
  panel.Animate(Prop::kPosX, Tween(kSidePanelTravel, 0, MOVE_ANIM_TIME / 2, Ease::kIn), [this, panel] {
    panel.SetVisible(false);
    for (const std::string& child : scene[kZoneSidePanelAttach].Children()) scene[child].Detach();
  });
}

// Keeps the places for FitLine, which needs their widths. If the layout has five places, slots 1
// to 5 are positioned and the later ones hidden. Slots aren't made visible here: ResetTaskVisible
// does that.
void IntTaskpanelImpl::SetPosTaskByRule(int count) {
  places_ = LayOutTasks(count);
  if (places_.empty()) ld.LogTrace("int_taskpanel_impl warning, rule not exist ", count);
  for (int position = 1; position <= kMaxTasks; ++position) {
    const Obj slot = scene[TaskSlot(position)];
    if (position <= std::ssize(places_)) {
      slot.SetPos(places_[position - 1].pos);
    } else if (!places_.empty() || position <= count) {
      slot.SetVisible(false);
    }
  }
}

void IntTaskpanelImpl::ClearTasks() {
  // Starts at 0 to take in the slot below the listed positions. Emptying the words also keeps
  // SetTask from matching a word of an earlier list.
  for (int position = 0; position <= kMaxTasks; ++position) {
    scene[TaskText(position)].SetText("").SetParam(kWordsParam, "");
  }
}

void IntTaskpanelImpl::SetTask(int position, const TaskLine& line) {
  const std::string words = WordsOf(line);
  // While the last task stands alone, an update with the same words is sent to its slot, whatever
  // position the caller gave.
  const bool is_last =
      is_show_task_last_ && scene[TaskText(kLastTaskPosition)].Get(Prop::kParam3) == Value(words);
  if (is_last) position = kLastTaskPosition;
  const Obj text = scene[TaskText(position)];
  if (!text.Exists()) return;
  // A count of 2 or more uses the pattern for several, while 1 and 0 use the plain one.
  text.SetText(line.count > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern")
      .SetParam(kWordsParam, words)
      .SetParam(kCountParam, std::to_string(line.count));
  // A mark wins over completion: a marked line with count 0 keeps the marked colour.
  Paint(text, line.marked ? marked_color_ : line.count < 1 ? completed_color_ : normal_color_);
  // Comes last, as the width depends on the text and parameters set above.
  FitLine(position);
}

// A replay's copy of a scene, "<scene>scr", shares the words of the scene itself.
std::string IntTaskpanelImpl::WordsOf(const TaskLine& line) const {
  constexpr std::string_view kReplayEnding = "scr";
  std::string id = line.name;
  const std::string scene_name = NamePart(id, 2);
  if (cmn.ActiveProgressType() == ProgressType::kScr && scene_name.ends_with(kReplayEnding)) {
    // For scene "atticscr" in "find_atticscr_key", the erase starts at 4 + 1 + 8 - 3 = 10 and
    // takes three letters, leaving "find_attic_key".
    id.erase(id.find('_') + 1 + scene_name.size() - kReplayEnding.size(), kReplayEnding.size());
  }
  // A finished word is looked up under its id plus the suffix, so it can have a text of its own.
  return engine.strings.Get(line.count < 1 ? id + done_suffix_ : id);
}

// A long word gets smaller letters, and narrower ones where those would be too small to read.
void IntTaskpanelImpl::FitLine(int position) {
  const bool is_listed = position >= 1 && position <= std::ssize(places_);
  const float room_left = (is_listed ? places_[position - 1].width : kTaskListWidth) - kWordGap;
  const float full_size = is_listed && places_.size() > 1 ? kListFontSize : kLoneFontSize;
  const Obj text = scene[TaskText(position)];
  // Measures the text anew at each call. The max keeps the share at 1 or below, so a short word
  // isn't stretched.
  const auto share_that_fits = [&] { return room_left / std::max(room_left, text.DrawSize().x); };
  // Back to full size first, since an earlier fit may have left smaller letters. With a width of
  // 200 the room is 176: a word 220 wide at size 20 gets a share of 0.8 and size 16.
  text.SetFontSize(full_size);
  text.SetFontSize(std::max(kSmallestFontSize, std::floor(full_size * share_that_fits())));
  // Matters where the smallest size is still too wide: 264 wide in a room of 176 is narrowed to
  // two thirds.
  text.SetScale({share_that_fits(), 1});
}

// The line patterns take their colour from the first three parameters.
void IntTaskpanelImpl::Paint(const Obj& text, Color color) {
  text.SetParam(0, NumberToText(color.r))
      .SetParam(1, NumberToText(color.g))
      .SetParam(2, NumberToText(color.b));
}

void IntTaskpanelImpl::MarkTaskAnim(int position) { Paint(scene[TaskText(position)], marked_color_); }

void IntTaskpanelImpl::UnmarkTaskAnim(int position) { Paint(scene[TaskText(position)], normal_color_); }

// Leaves just the last task's slot visible. The flag makes SetTask send later updates of these
// words here, until a slide-out begins.
void IntTaskpanelImpl::ShowTaskLast(const TaskLine& line) {
  for (int position = 0; position <= kMaxTasks; ++position) {
    scene[TaskSlot(position)].SetVisible(position == kLastTaskPosition);
  }
  SetTask(kLastTaskPosition, line);
  is_show_task_last_ = true;
}

// Without an id, the current room's name is used to look one up.
void IntTaskpanelImpl::ShowTask13(const std::string& text_id) {
  ShowTaskLast(
      {text_id.empty() ? interface.TaskPanelGetTaskId(GetObjectName(room.GetCurrent()), "mmm") : text_id});
}

// The reverse of ShowTaskLast's visibility: the last task's slot is hidden and the others shown.
void IntTaskpanelImpl::ResetTaskVisible() {
  for (int position = 0; position <= kMaxTasks; ++position) {
    scene[TaskSlot(position)].SetVisible(position != kLastTaskPosition);
  }
}

void IntTaskpanelImpl::HideTextPanel(const std::string& scene_name) {
  swap_.Begin(scene[kTaskList], scene["obj_" + scene_name + "_taskpanel"], Root(), shown_y_);
}

void IntTaskpanelImpl::ShowTextPanel(const std::string& scene_name) {
  // Does nothing if another scene's panel is in the list's place.
  if (scene["obj_" + scene_name + "_taskpanel"].IsInside(kName)) swap_.End();
}

// Filed under the room scene that is current at the call, so it must be made while that scene is
// open.
void IntTaskpanelImpl::SetHoOptions(const HoOptions& options) {
  ho_options_[interface.GetRoomSceneName()] = options;
}

HoOptions IntTaskpanelImpl::GetHoOptions() const {
  // Looks up without adding an entry. A scene without options gets the defaults.
  const auto found = ho_options_.find(interface.GetRoomSceneName());
  return found == ho_options_.end() ? HoOptions{} : found->second;
}

}  // namespace sb
