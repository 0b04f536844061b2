/*
 * Draws the strategy guide and turns presses into calls on the IntStrategyGuide that owns it. Init
 * prepares what stays the same, namely the button bindings and the style and spacing of the
 * chapter rows. The dialog then calls FillContents or FillPage while a container is hidden, and
 * the page fades bring it in and out. The enlarged view borrows the picture of a slot, so FillPage
 * has to come before Enlarge.
 */
#include "game/interface/dialogs/int_strategy_guide_impl.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/dialogs/int_strategy_guide.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kTitle[] = "txt_int_strategy_guide_title";
constexpr char kPageText[] = "txt_int_strategy_guide_page";
constexpr char kCloseLabel[] = "txt_int_strategy_guide_button_close";
constexpr float kFadeTime = 0.6f;
constexpr float kRowSpacing = 40;
constexpr float kCloseLabelSize = 20;
constexpr float kPageTextHeight = 450;
constexpr Vec2 kSlotPictureBox{160, 120};
constexpr Vec2 kEnlargedPictureBox{800, 600};

constexpr Prop kTitleStyle[] = {Prop::kFont,     Prop::kFontSize, Prop::kColorR,      Prop::kColorG,
                                Prop::kColorB,   Prop::kOutline,  Prop::kOutlineSize, Prop::kOutlineR,
                                Prop::kOutlineG, Prop::kOutlineB};

std::string RowPart(const std::string& kind, int row) {
  return kind + "_int_strategy_guide_toc_chapter_" + std::to_string(row);
}

std::string SlotPart(const std::string& kind, int slot) {
  return kind + "_int_strategy_guide_page_image_" + std::to_string(slot);
}

}  // namespace

void IntStrategyGuideImpl::Init() {
  // Taken before a page can shrink the text, because FillPage starts from this size each time.
  text_size_ = scene[kPageText].Number(Prop::kFontSize);
  common_impl.SetButtonTextColor({kCloseLabel}, kCloseLabelSize, common_impl.ButtonTextOutlineColor());
  BindButtons();
  LayOutRows();
}

void IntStrategyGuideImpl::BindButtons() {
  auto& reader = Base<IntStrategyGuide>();
  const Callback click = [this] { common.button_click_sound(); };
  const auto bind = [this](const std::string& word, Button button) {
    // One word yields both names: "next" gives the button "btn_int_strategy_guide_button_next" and
    // the highlight "spr_int_strategy_guide_button_next_focus".
    button.focus = {"spr_int_strategy_guide_button_" + word + "_focus"};
    BindButton("btn_int_strategy_guide_button_" + word, button);
  };
  // Runs the action first and the click sound after it. Both are captured by value, since the
  // bound button outlives this function.
  const auto with_click = [click](Callback action) {
    return [click, action] {
      action();
      click();
    };
  };
  // Needs no click of its own, because closing leads to HideAnim, which plays it.
  bind("close", {.press = [&reader] { reader.ButtonCloseMouseDown(); }, .caption = kCloseLabel});
  bind("toc", {.press = with_click([&reader] { reader.ButtonTOCMouseDown(); })});
  bind("gtips", {.press = with_click([&reader] { reader.ButtonChapterMouseDown(1); })});
  bind("next", {.press = [&reader] { reader.ButtonNextMouseDown(); }, .enter = click});
  bind("prev", {.press = [&reader] { reader.ButtonPrevMouseDown(); }, .enter = click});

  for (int slot = 1; slot <= kSlotCount; ++slot) {
    BindButton(Slot(slot).Name(), {.press = [&reader, slot] { reader.ImageShow(slot); },
                                   .focus = {SlotPart("grd", slot) + "_focus"}});
  }
  // The window is its own close button: a press on it hides the enlarged picture.
  scene[kImageWindow]
      .On(Event::kPress, [&reader] { reader.ImageHide(); })
      .On(Event::kEnter, [this] { engine.SetCursor(CURSOR_DOWN); })
      .On(Event::kLeave, [this] { engine.SetCursor(CURSOR_DEFAULT); });
}

void IntStrategyGuideImpl::LayOutRows() {
  // The first row's place in the scene sets the start, and the others follow at fixed steps: row 3
  // lies 80 below row 1, whatever its own y was.
  float y = scene[RowPart("obj", 1)].Y();
  for (int row = 1; row <= kRowCount; ++row, y += kRowSpacing) {
    scene[RowPart("obj", row)].SetY(y);
    // The rows copy their font, colours and outline from the title, so a change to the title's
    // style in the scene reaches the contents as well.
    for (const Prop prop : kTitleStyle) scene[RowPart("txt", row)].Set(prop, scene[kTitle].Get(prop).value());
  }
}

void IntStrategyGuideImpl::ShowAnim(const std::string& event_id) {
  common.button_click_sound();
  // Input stays off during the fade; the callback that the dialog registered in Show turns it on
  // again.
  FadeIn(Root().SetInput(false), kFadeTime, Ease::kLinear, End(event_id));
}

void IntStrategyGuideImpl::HideAnim(const std::string& event_id) {
  common.button_click_sound();
  FadeOut(Root(), kFadeTime, Ease::kLinear, End(event_id));
}

void IntStrategyGuideImpl::PageShowAnim(const std::string& object, const std::string& event_id) {
  // Starts from the present alpha, unlike FadeIn, so a container that is already partly visible
  // does not jump back to 0.
  scene[object].AnimateTo(Prop::kAlpha, 1, PAGE_CHANGE_ANIM_TIME, Ease::kOut, End(event_id));
}

void IntStrategyGuideImpl::PageHideAnim(const std::string& object, const std::string& event_id) {
  scene[object].AnimateTo(Prop::kAlpha, 0, PAGE_CHANGE_ANIM_TIME, Ease::kIn, End(event_id));
}

void IntStrategyGuideImpl::SetTitle(const std::string& title) { scene[kTitle].SetLiteralText(title); }

void IntStrategyGuideImpl::FillContents(const GuideDocument& guide) {
  SetTitle(guide.toc_header);
  // Stops at the shorter of the two: a guide with five entries fills rows 1 to 5, and one with ten
  // fills the eight that exist.
  for (int row = 1; row <= kRowCount && row <= std::ssize(guide.toc_data); ++row) {
    const Obj button = scene[RowPart("obj", row)];
    // A row that is not visible is logged and passed over, and its entry is left out rather than
    // moved to the next row.
    if (!button.Visible()) {
      engine.log.Trace("[ interface.ERROR ][ int_strategy_guide ] Object < " + button.Name() + " > missing!");
      continue;
    }
    const GuideDocument::TocEntry& entry = guide.toc_data[row - 1];
    // The text is set first, because the press area is measured from its drawn size: a longer
    // chapter name gets a wider area.
    button.SetInputRect(Rect::Around({}, scene[RowPart("txt", row)].SetLiteralText(entry.text).DrawSize()));
    // The page number is copied, so the binding does not depend on the guide's entry staying in
    // place.
    const Callback open = [this, page = entry.page] {
      Base<IntStrategyGuide>().ButtonChapterMouseDown(page);
      common.button_click_sound();
    };
    BindButton(button.Name(), {.press = open, .focus = {RowPart("spr", row) + "_focus"}});
  }
}

void IntStrategyGuideImpl::FillPage(const GuideDocument::Page& page) {
  SetTitle(page.header);
  const int count = std::min(static_cast<int>(page.images.size()), kSlotCount);
  // The clamp keeps the index inside the table: a page with eight pictures uses the layout for
  // six.
  const PageLayout& layout = PAGE_CONTENT_DATA[count];
  const Obj text = scene[kPageText];
  // Width and font size come before the fitting, as both change the height. The original size is
  // restored first, or a long page would leave its small print to the next one.
  text.Set(Prop::kWrapWidth, layout.text_width).SetFontSize(text_size_).SetLiteralText(page.text);
  ShrinkToHeight(text, kPageTextHeight);
  // Measured after the shrinking: a text 300 high is drawn 150 further along y.
  text.SetDrawOffset({0, text.DrawSize().y / 2});

  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // With four pictures slots 1 to 4 are switched on, and 5 and 6 are switched off so that they
    // do not keep those of an earlier page.
    SetEnabled(Slot(slot), slot <= count);
    if (slot > count) continue;
    Slot(slot).SetPos(layout.pictures[slot - 1]);
    FitPicture(scene[SlotPart("spr", slot)].SetRes(page.images[slot - 1]), kSlotPictureBox);
  }
}

void IntStrategyGuideImpl::Enlarge(int slot) {
  FitPicture(scene["spr_int_strategy_guide_image"].SetRes(scene[SlotPart("spr", slot)].Res()),
             kEnlargedPictureBox);
}

Obj IntStrategyGuideImpl::Slot(int slot) const { return scene[SlotPart("obj", slot)]; }

}  // namespace sb
