/*
 * Turns the walkthrough's step names into pages of coloured rows whose press runs or rolls back
 * the game to that step. ShowProgress keeps two counts apart: a step's index in the whole
 * walkthrough, which the runner needs, and its row number, which leaves out hidden done steps and
 * names the scene objects. CountMarkers works separately on the hint table to find steps that
 * deserve a sign. Switching done steps on or off rebuilds the list from its first column.
 */
#include <array>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/panel_lists.h"
#include "game/hubs.h"

// The list of walkthrough steps, tinted by kind and marked where a step needs a second look: an item used
// more than once, one of several numbered takes, a close-up's or the diary's step.
namespace sb {
namespace {

constexpr float kDoneDarkening = 0.4f;
constexpr float kHoverStep = 0.2f;

struct Tint {
  const char* prefix;
  Color color;
};
// The prefixes exclude one another, so the order does not matter. The black of "opn_" is why
// ShowProgress gives those rows white text.
constexpr std::array kStepTints = {Tint{"use_", {1, 0.8f, 0.8f}},   Tint{"get_", {0.8f, 1, 0.8f}},
                                   Tint{"opn_", {0, 0, 0}},         Tint{"win_", {0.9f, 0.3f, 0.9f}},
                                   Tint{"mmg_", {1, 0.65f, 0.65f}}, Tint{"dlg_", {0, 0.8f, 0.8f}}};

// Reads at most ten digits, which always fit a long long, so stoll cannot overflow.
// WithoutTrailingNumber has the same limit, so both split a name at the same place: "get_key12"
// into "get_key" and 12.
std::optional<long long> TrailingNumber(const std::string& text) {
  std::size_t digits = 0;
  while (digits < text.size() && digits < 10 &&
         std::isdigit(static_cast<unsigned char>(text[text.size() - 1 - digits])))
    ++digits;
  if (digits == 0) return std::nullopt;
  return std::stoll(text.substr(text.size() - digits));
}
std::string WithoutTrailingNumber(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text.size() - end < 10 && std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(0, end);
}

}  // namespace

// Signs are put in front one by one, so a step that earns "M" and then "D" starts with "DM". A
// step without a hint row gets no sign, though complex_frame may still be set.
int PanelLists::CountMarkers(const std::string& text, std::string& marked, bool& complex_frame) const {
  const std::map<std::string, HintEntry>& hints = common_impl.hint;
  const auto found = hints.find(text);
  const HintEntry* row = found == hints.end() ? nullptr : &found->second;
  int markers = 0;
  marked = text;
  const auto mark = [&](const char* sign) {
    marked = sign + marked;
    ++markers;
  };
  const std::size_t split = text.find('_');
  // Holds only for names with a single underscore: "get_lamp" looks for "inv_complex_lamp", while
  // "get_old_lamp" is ruled out.
  complex_frame = split != std::string::npos && text.find('_', split + 1) == std::string::npos &&
                  text.substr(0, split) == "get" && scene["inv_complex_" + text.substr(split + 1)].Exists();
  if (row && !row->inv_obj.empty()) {
    int uses = 0;
    // The count includes the step itself, so 2 means that another step uses the same item.
    for (const auto& [name, other] : hints) uses += other.inv_obj == row->inv_obj ? 1 : 0;
    if (uses >= 2) mark("M");
  }
  // For "get_key1" the stem is "get_key" and the item "inv_key". The sign is given only if some
  // hint row mentions that item and at least two numbered steps share the stem, such as "get_key1"
  // and "get_key2".
  if (row && row->inv_obj.empty() && text.starts_with("get") && TrailingNumber(text)) {
    const std::string stem = WithoutTrailingNumber(text);
    const std::string item = "inv" + stem.substr(3);
    bool named = false;
    for (const auto& [name, other] : hints) {
      named = named || other.get_obj == item || other.inv_obj == item || other.use_place == item ||
              other.room == item || other.zz == item || other.zz_gate == item;
    }
    if (named) {
      int takes = 0;
      for (const auto& [name, other] : hints) {
        if (TrailingNumber(name) && WithoutTrailingNumber(name) == stem) ++takes;
      }
      if (takes >= 2) mark("M");
    }
  }
  if (row && row->room == "inv_complex_inv") mark("D");
  if (row && row->room == "int_diary") mark("*");
  return markers;
}

void PanelLists::ShowProgress(std::optional<int> shift) {
  panel_.InsertFastExecuter = false;
  if (!shift) {
    column_progress = 0;
    ResetList("progress");
  }
  const int s = shift.value_or(0);
  const std::vector<std::string> names = panel_.runner.Names();
  const int count = static_cast<int>(names.size());
  int done_count = 0;
  for (const std::string& step : names) done_count += panel_.runner.IsDone(step) ? 1 : 0;
  column_done_amount = is_show_done ? 0 : done_count;
  int start = s * LINE_MAX_COUNT + 1;
  int offset = 0;
  // A later page starts past the hidden steps, and the offset takes them out of the row numbers
  // again. With 20 lines to a column, s = 1 and the first 5 steps done, it starts at step 26, and
  // 26 - 5 = 21 is the first row of column 2.
  if (!is_show_done && s > 0) {
    start += column_done_amount;
    offset = column_done_amount;
  }
  int column = s;
  int skipped = 0;
  bool stopped = false;
  column_last = 0;
  for (int index = start; index <= count; ++index) {
    const std::string& step = names[index - 1];
    const int q = index - skipped;
    if (q - offset > LINE_MAX_COUNT * column) {
      if (column >= COLUMN_MAX_COUNT + s) {
        stopped = true;
        column_last = q;
        break;
      }
      CreateColumn("progress", ++column);
    }
    const bool done = panel_.runner.IsDone(step);
    if (done && !is_show_done) {
      ++skipped;
      continue;
    }
    Color tint{1, 1, 1};
    for (const Tint& known : kStepTints) {
      if (step.starts_with(known.prefix)) tint = known.color;
    }
    if (done) {
      for (float* channel : {&tint.r, &tint.g, &tint.b}) {
        // Channels at or below 0.4 stay as they are, so none goes negative: white falls to 0.6,
        // black stays black.
        if (*channel > kDoneDarkening) *channel -= kDoneDarkening;
      }
    }
    const int number = q - offset;
    CreateRecord({.obj_num = number,
                  .type = "progress",
                  .column = column,
                  .text = step,
                  .event_mdown =
                      [this, index] {
                        // With step 4 the first undone, pressing step 7 runs 4 to 7, and pressing
                        // step 2 rolls back down to 3. Pressing step 3 asks for an empty range.
                        panel_.runner.ProgressExecute(panel_.runner.ProgressFind(), index);
                        ToggleProgressList();
                      },
                  .event_menter = [this, number] { ProgressMouseOver(number, false); },
                  .event_mleave = [this, number] { ProgressMouseOver(number, true); },
                  .color_r = tint.r,
                  .color_g = tint.g,
                  .color_b = tint.b,
                  .text_color = step.starts_with("opn_") ? Color{1, 1, 1} : Color{0, 0, 0}});
  }
  if (skipped > 0) column_done_amount = skipped;
  // Hiding done steps shortens the list, so the numbers at its end have no row now. With 30 steps
  // and 5 hidden, rows 26 to 30 are detached.
  if (!is_show_done && column_done_amount != 0 && !stopped) {
    for (int n = count - column_done_amount + 1; n <= count; ++n) {
      scene[RowName("spr", "progress", n)].Detach();
      scene[RowName("txt", "progress", n)].Detach();
    }
  }
  SetArrow("right", "progress", stopped);
}

void PanelLists::ProgressCheckDown() {
  is_show_done = !is_show_done;
  scene["txt_cheater_progress_check"].SetLiteralText(is_show_done ? "hide done" : "show done");
  ShowProgress();
}

void PanelLists::ProgressMouseOver(int record, bool leave) {
  ld.ShCur(leave ? CURSOR_DEFAULT : CURSOR_HAND);
  // The highlight covers every row from the page's first to the one under the pointer, not just
  // that one.
  for (int n = LINE_MAX_COUNT * column_progress + 1; n <= record; ++n) {
    const Obj back = scene[RowName("spr", "progress", n)];
    for (Prop channel : {Prop::kColorR, Prop::kColorG, Prop::kColorB}) {
      const float value = back.Number(channel);
      if (value > kHoverStep) back.Set(channel, leave ? value + kHoverStep : value - kHoverStep);
    }
  }
  scene["spr_cheater_progress_arrow_left"].Set(Prop::kColorR, leave ? 1.f : 0.f);
}

}  // namespace sb
