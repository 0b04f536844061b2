/*
 * Shows a single text in a frame sized to fit it, optionally with a column of captioned pictures
 * under the text. Pictures are registered per text id and take effect at the next layout of that
 * text. Show lays out first, because the press area is built from the frame size that the layout
 * returns, and only then moves and reveals the box. A press anywhere in that area closes it.
 */
#include "game/interface/dialogs/int_dialog.h"

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_int_dialog";
constexpr char kFrame[] = "grd_int_dialog";
constexpr float kTextHeightOnScreen = 620;  // Above it the frame would leave the screen.
constexpr float kLeastCaptionedHeight = 10;
constexpr int kMostPaddingLines = 100;

}  // namespace

void IntDialogImpl::Init() {
  text_size_ = scene[kText].Number(Prop::kFontSize);
  scene["obj_dialog_transpanent"].On(Event::kPress, [this] { Base<IntDialog>().MouseDown(); });
}

void IntDialogImpl::ShowAnim(const std::string& event_id) {
  FadeIn(BaseRoot(), SHOW_ANIM_TIME, Ease::kOut, End(event_id));
}

void IntDialogImpl::HideAnim(const std::string& event_id) {
  FadeOut(BaseRoot(), SHOW_ANIM_TIME, Ease::kOut, End(event_id));
}

// Every registered picture is detached first, so none left by an earlier text stays in the frame.
// The font size goes back to the one read in Init, or a long text's shrinking would carry over to
// the next.
Vec2 IntDialogImpl::LayOut(const std::string& text_id) {
  for (const auto& [id, pictures] : pictures_) {
    for (const std::string& picture : pictures) DetachIfPresent(scene[picture]);
  }
  const Obj text = scene[kText];
  ShrinkToHeight(text.SetFontSize(text_size_).SetText(text_id), kTextHeightOnScreen);
  // This must come before the frame is measured, since the empty lines it adds are what make the
  // frame taller.
  if (const auto found = pictures_.find(text_id); found != pictures_.end())
    SetPicturesUnderText(found->second);

  const Vec2 size = interface.GetParamsForGrid(
      {.border = {GRID_BORDER_W, GRID_BORDER_H}, .min = {MIN_W, MIN_H}, .max = {MAX_W, MAX_H}},
      text.DrawSize());
  interface.FrameGridSet(IntDialog::kName, {size, {GRID_CORNER_W, GRID_CORNER_H}, {GRID_MID_W, GRID_MID_H}});
  Root().SetPos({});
  return size;
}

// The text gets empty lines for the pictures to stand on, so that the frame grows round them too.
void IntDialogImpl::SetPicturesUnderText(const std::vector<std::string>& pictures) {
  const Obj text = scene[kText];
  const Vec2 block = text.DrawSize();
  float height = block.y;
  for (const std::string& name : pictures) {
    const Obj picture = scene[name].AttachTo(kFrame);
    height += picture.DrawSize().y;
    StyleCaption(picture, block.x);
  }

  std::string padded = engine.strings.Get(text.Text());
  // The cap ends the loop if added lines fail to reach the height.
  for (int lines = 0; lines < kMostPaddingLines && text.DrawSize().y < height; ++lines) {
    text.SetText(padded += '\n');
  }

  // A text 600 by 100 with pictures 80 and 60 high needs 240. If the padded text measures 250, the
  // corner is (-300, -25), and the picture centres lie at y 15 and 85.
  Vec2 corner{-block.x / 2, block.y - text.DrawSize().y / 2};
  for (const std::string& name : pictures) {
    const Vec2 size = scene[name].DrawSize();
    scene[name].SetPos(corner + size / 2);
    corner.y += size.y;
  }
}

void IntDialogImpl::StyleCaption(const Obj& picture, float text_width) {
  const Obj caption = scene["txt_" + GetObjectName(picture.Name())];
  const Vec2 size = picture.DrawSize();
  if (!caption.Exists() || size.y <= kLeastCaptionedHeight) return;
  Properties style = scene[kText].GetAll();
  // Without this the caption would also take over the notice's own text.
  std::erase_if(style, [](const auto& property) { return property.first == Prop::kText; });
  caption.Set(style).SetAlign(TextAlign::kStart).Set(Prop::kWrapWidth, text_width - size.x).SetX(size.x / 2);
  ShrinkToHeight(caption, size.y);
}

void IntDialogImpl::PicturesAdd(const std::string& text_id, const std::string& picture) {
  pictures_[text_id].push_back(picture);
}

// Extracting hands over the list and forgets it in one step. LayOut can no longer find these
// pictures afterwards, so they are detached here. An unknown id does nothing.
void IntDialogImpl::PicturesClear(const std::string& text_id) {
  const auto list = pictures_.extract(text_id);
  if (!list) return;
  for (const std::string& picture : list.mapped()) DetachIfPresent(scene[picture]);
}

void IntDialog::Init(float layer) {
  Mount(layer, {.follows_display = false});
  Root().SetPos(kFieldCentre);
}

void IntDialog::Show(const std::string& text_id, std::optional<Vec2> position) {
  SetEnabled(Root(), true).SetInputRect(Rect::Around({}, GetLook().LayOut(text_id)));
  if (position) Root().SetPos(*position);
  WidgetBase::Show();
  ld.SoundSfx("reserved/aud_hint_txt_sfx");
}

// The text object still holds the string id, so ids are compared, whatever the language. A box
// that takes no input is left alone.
void IntDialog::AutoClose(const std::string& kind) {
  const std::string shown = scene[kText].Text();
  const bool is_outdated = (kind == "hint" && shown == "str_dialog_hnt_not_ready") ||
                           (kind == "skip" && shown == "str_dialog_skip_not_ready");
  if (Root().Input() && is_outdated) Hide();
}

}  // namespace sb
