/*
 * Keeps each annotation as a set of objects sharing one number (mark, box, text and link), all
 * under a single field object. A press creates a set and opens its editor; FinishText turns the
 * editor into plain text, or drops the set when nothing was typed. No new set can start while an
 * editor is open, so mark_count_ also identifies the set being edited. Leaving only requests a
 * screenshot; the teardown waits in ReleaseReview until the bus reports the result.
 */
#include "game/devtools/cheater/review_mode.h"

#include <cmath>
#include <numbers>

#include "game/devtools/cheater/cheater.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kFieldTemplate[] = "obj_cheater_default_review_field";
constexpr char kMarkTemplate[] = "spr_cheater_default_review_field_mark";
constexpr char kTextTemplate[] = "ted_cheater_default_review_field_text";
constexpr char kBackTemplate[] = "spr_cheater_default_review_field_back";
constexpr char kLinkTemplate[] = "grd_cheater_default_review_field_link";
constexpr char kCaption[] = "txt_cheater_review_field";
constexpr char kFolderSetting[] = "cheater.screenshot_folder";

constexpr float kBoxHalfWidth = 150;
constexpr float kBoxGap = 36;
constexpr float kMarkHalf = 32;
// Half of kBackHeight, the box at scale 1; change the two together, or links will miss the box's
// edge.
constexpr float kBoxHalfHeight = 32;
constexpr float kBackHeight = 64;
constexpr float kLinkHalfWidth = 9;
constexpr float kGrowPeriod = 0.01f;
constexpr float kQuarterTurn = 1.57f;
constexpr float kEighth = 0.785f;
constexpr float kThreeEighths = 2.355f;
constexpr float kFieldDepth = 15;   // Over the game, the interface and the panel.
constexpr float kWideMargin = 171;  // Beyond the field on either side of a wide screen.

// "spr_cheater_default_review_field_mark" becomes "spr_cheater_review_field_mark_3".
std::string Renamed(const std::string& name, int n) {
  constexpr std::string_view kDefault = "_default";
  const std::size_t at = name.find(kDefault);
  if (at == std::string::npos) return name + "_review_" + std::to_string(n);
  return name.substr(0, at) + name.substr(at + kDefault.size()) + "_" + std::to_string(n);
}

}  // namespace

// The count returns to zero only here. Leaving the mode keeps it, so the next session's marks
// carry on with higher numbers.
void ReviewMode::Init() {
  enabled_ = false;
  text_editing_ = false;
  mark_count_ = 0;
  mark_dragged_.reset();
  waiting_.reset();
}

void ReviewMode::Toggle() {
  if (enabled_) return Leave();
  Enter();
}

void ReviewMode::Enter() {
  enabled_ = true;
  scene[kLevelRoot].SetActive(false);
  const Obj field = scene.Clone(
      kFieldTemplate, [](const std::string&) { return std::string(kField); }, kScreenRoot);
  // At the origin, so that its children are placed in field coordinates, as the pointer is.
  field.On(Event::kPress, [this] { ReviewMark(); })
      .SetPos({0, 0})
      .SetInputRect(Rect{-kWideMargin, 0, kFieldSize.x + 2 * kWideMargin, kFieldSize.y})
      .SetVisible(true)
      .SetInput(true)
      .SetActive(true)
      .SetZ(kFieldDepth);
  scene[kCaption].AttachTo(kField).AnimateLoop(
      Prop::kAlpha, {{0, Ease::kInOut, 0.5}, {1.5, Ease::kInOut, 1.0}, {3.0, Ease::kInOut, 0.5}});
}

void ReviewMode::Leave() {
  if (text_editing_) FinishText();
  const std::string folder = engine.config.Text(kFolderSetting, ".");
  // enabled_ stays true until the answer comes, so toggling again leads back here and keeps the
  // subscription already held. Subscribing before the request means an immediate answer is not
  // missed.
  if (!waiting_) {
    waiting_ = engine.bus.Subscribe<Event_Screenshot_Saved>(
        [this](const Event_Screenshot_Saved&) { ReleaseReview(); });
  }
  // Three marks at 12.5 seconds give "review_3_12500.png"; the milliseconds tell apart pictures
  // with the same mark count.
  engine.SaveScreenshot(folder + "/review_" + std::to_string(mark_count_) + "_" +
                        std::to_string(static_cast<long long>(engine.Now() * 1000)) + ".png");
}

void ReviewMode::ReleaseReview() {
  if (!waiting_) return;
  waiting_.reset();
  enabled_ = false;
  // The caption is attached, not cloned, so it is taken off the field before the field is deleted
  // and the next Enter can attach it again.
  scene[kCaption].StopAnimations().Detach();
  scene[kField].Delete();
  scene[kLevelRoot].SetActive(true);
  text_editing_ = false;
  mark_dragged_.reset();
}

void ReviewMode::ReviewMark() {
  if (!enabled_ || text_editing_) return;
  const int n = ++mark_count_;
  const Vec2 at = engine.GetInput().Pointer();
  const auto rename = [n](const std::string& name) { return Renamed(name, n); };

  const Obj mark = scene.Clone(kMarkTemplate, rename, kField);
  // Input stays off until FinishText, so neither mark nor box can be dragged while its remark is
  // being typed.
  mark.SetPos(at).SetInput(false).SetVisible(true);
  mark.On(Event::kStartDrag,
          [this, n] {
            ld.ShCur(CURSOR_NULL);
            mark_dragged_ = n;
          })
      .On(Event::kDrag,
          [this, n, mark] {
            mark.SetPos(engine.GetInput().Pointer());
            ReviewLinkUpdatePos(n);
          })
      .On(Event::kDrop, [this] {
        ld.ShCur(CURSOR_DEFAULT);
        mark_dragged_.reset();
      });
  mark.AnimateLoop(kColor,
                   {{0, Ease::kInOut, 1, 0, 0}, {0.3, Ease::kInOut, 1, 1, 1}, {0.6, Ease::kInOut, 1, 0, 0}});

  // The box goes on the side facing the middle of the field. Its centre lies 150 + 36 = 186 from
  // the mark's: a mark at x 400 in the left half gets a box centred at 586 with its near edge at
  // 436.
  const float side = at.x > kFieldSize.x / 2 ? -1.f : 1.f;
  const Vec2 box_at = at + Vec2(side * (kBoxHalfWidth + kBoxGap), 0);
  const Obj back = scene.Clone(kBackTemplate, rename, kField);
  back.SetPos(box_at).SetInput(false).SetVisible(true);
  // Looked up before it exists: FinishText creates the text under this name and only then is the
  // box draggable, so the drag handler below does not need it sooner.
  const Obj text_of_box = scene["txt_cheater_review_field_text_" + std::to_string(n)];
  back.On(Event::kStartDrag, [this] { ld.ShCur(CURSOR_NULL); })
      .On(Event::kDrag,
          [this, n, back, text_of_box] {
            const Vec2 pointer = engine.GetInput().Pointer();
            back.SetPos(pointer);
            text_of_box.SetPos(pointer);
            ReviewLinkUpdatePos(n);
          })
      .On(Event::kDrop, [this] { ld.ShCur(CURSOR_DEFAULT); });

  const Obj editor = scene.Clone(kTextTemplate, rename, kField);
  editor.SetPos(box_at).SetVisible(true).SetInput(true);
  editor.On(Event::kSubmit, [this] { ReviewTextEditingDone(); });
  engine.GetInput().SetFocus(editor.Name());

  // The link comes after the mark and the box because ReviewLinkUpdatePos returns early unless all
  // three exist.
  scene.Clone(kLinkTemplate, rename, kField).SetVisible(true);
  ReviewLinkUpdatePos(n);
  text_editing_ = true;
  scene.Create("tmr_cheater_review_field_text_" + std::to_string(n), ObjectKind::kTimer, kField)
      .StartTimer(kGrowPeriod, [this] { ReviewBackUpdate(); });
}

// Stretches the box to the height of the growing text: 128 units over the plain box's 64 give a
// scale of 2. The minimum of 1 keeps the scale above zero for an empty editor. Each run starts the
// timer again until text_editing_ goes false.
void ReviewMode::ReviewBackUpdate() {
  if (!text_editing_) return;
  const int n = mark_count_;
  const Obj editor = scene["ted_cheater_review_field_text_" + std::to_string(n)];
  scene["spr_cheater_review_field_back_" + std::to_string(n)].Set(
      Prop::kScaleY, std::max(editor.DrawSize().y, 1.f) / kBackHeight);
  scene["tmr_cheater_review_field_text_" + std::to_string(n)].StartTimer(kGrowPeriod,
                                                                         [this] { ReviewBackUpdate(); });
}

// With no remark open, the submit belongs to the console, whose line is run instead.
void ReviewMode::ReviewTextEditingDone() {
  if (text_editing_) return FinishText();
  panel_.console.RunLine();
}

void ReviewMode::FinishText() {
  text_editing_ = false;
  const std::string n = std::to_string(mark_count_);
  scene["tmr_cheater_review_field_text_" + n].Delete();
  const Obj editor = scene["ted_cheater_review_field_text_" + n];
  // Look, text and position are read before the editor is deleted, because the lasting text below
  // is made from them.
  const Properties look = editor.GetAll();
  const std::string typed = editor.Text();
  const Vec2 at = editor.Pos();
  editor.Delete();
  engine.GetInput().SetFocus("");
  const Obj mark = scene["spr_cheater_review_field_mark_" + n];
  const Obj back = scene["spr_cheater_review_field_back_" + n];
  if (typed.empty()) {
    mark.Delete();
    back.Delete();
    scene["grd_cheater_review_field_link_" + n].Delete();
    return;
  }
  // The blink may stop anywhere between red and white; starting from the present colour lets the
  // mark settle to red without a jump.
  const Color now = mark.GetColor();
  mark.Animate(kColor, {{0, Ease::kLinear, now.r, now.g, now.b}, {0.3, Ease::kInOut, 1, 0, 0}});
  for (const Obj& draggable : {mark, back}) draggable.SetInput(true).Set(Prop::kDrag, true);
  scene.Create("txt_cheater_review_field_text_" + n, ObjectKind::kText, kField)
      .Set(look)
      .SetLiteralText(typed)
      .SetPos(at)
      .SetInput(false);
}

void ReviewMode::Resize(float step) {
  if (!mark_dragged_) return;
  const Obj mark = scene["spr_cheater_review_field_mark_" + std::to_string(*mark_dragged_)];
  const float scale = mark.Scale().x + step;
  mark.SetScale({scale, scale});
}

void ReviewMode::ReviewLinkUpdatePos(int n) {
  const std::string number = std::to_string(n);
  const Obj mark = scene["spr_cheater_review_field_mark_" + number];
  const Obj back = scene["spr_cheater_review_field_back_" + number];
  const Obj link = scene["grd_cheater_review_field_link_" + number];
  if (!mark.Exists() || !back.Exists() || !link.Exists()) return;
  const Vec2 m = mark.Pos();
  const Vec2 b = back.Pos();
  const Vec2 mark_scale = mark.Scale();
  const float back_scale_y = back.Scale().y;
  // The angle from mark to box picks the facing pair of edges, in quarters bounded at 45 and 135
  // degrees. A mark at (100, 100) and a box at (286, 100), both at scale 1, give angle 0, so the
  // link runs from x 132 to x 136.
  const float a = std::atan2(b.y - m.y, b.x - m.x);
  Vec2 start = m;
  Vec2 end = b;
  if (a >= -kEighth && a < kEighth) {
    start.x = m.x + kMarkHalf * mark_scale.x;
    end.x = b.x - kBoxHalfWidth;
  } else if (a >= -kThreeEighths && a < -kEighth) {
    start.y = m.y - kMarkHalf * mark_scale.y;
    end.y = b.y + kBoxHalfHeight * back_scale_y;
  } else if (a >= kEighth && a < kThreeEighths) {
    start.y = m.y + kMarkHalf * mark_scale.y;
    end.y = b.y - kBoxHalfHeight * back_scale_y;
  } else {
    // The box lies to the mark's left, where atan2 jumps between pi and minus pi; as the last case
    // it needs no test across that jump.
    start.x = m.x - kMarkHalf * mark_scale.x;
    end.x = b.x + kBoxHalfWidth;
  }
  // The direction is taken again because the ends have moved from the centres to the edges. The
  // corners lie 9 units to either side of it: for heading 0, at about y - 9 and y + 9.
  const float heading = std::atan2(end.y - start.y, end.x - start.x);
  const Vec2 left{std::cos(heading - kQuarterTurn) * kLinkHalfWidth,
                  std::sin(heading - kQuarterTurn) * kLinkHalfWidth};
  const Vec2 right{std::cos(heading + kQuarterTurn) * kLinkHalfWidth,
                   std::sin(heading + kQuarterTurn) * kLinkHalfWidth};
  link.SetGridPoint(0, start + left)
      .SetGridPoint(2, start + right)
      .SetGridPoint(1, end + left)
      .SetGridPoint(3, end + right);
}

}  // namespace sb
