/*
 * Shows the consent question, the reader for the legal texts and the cross-promotion window.
 * Accepting records the consent on the phone, lets the intro go on and then closes the question.
 * The reader's Open splits the text into rows and measures them; the pointer handlers set in Init
 * then move text and knob together, through DragProcess. The promotion hides the energy and coins
 * panels that are in view, and its Close brings them back and runs the callback left in
 * func_after.
 */
#include "game/port/dialogs/consent_dialogs.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kTitleGap = 15;
constexpr Vec2 kPrivacyFrame{1024, 656};
constexpr float kContentMargin = 100;  // Below the last line, so that it can be read above the frame.
// Holds the rows of the text. Its Y is the scroll position: 0 at the top, falling to bottom_limit_
// at the end.
constexpr char kContainer[] = "obj_dialog_privacy";
constexpr char kLineTemplate[] = "txt_dialog_privacy";
constexpr char kDragArea[] = "obj_dialog_privacy_drag";
constexpr char kScrollSprite[] = "spr_dialog_privacy_scroll_button";
// The part of the knob that takes the finger. It is separate from the sprite, so the two must be
// moved together.
constexpr char kScrollTouch[] = "obj_dialog_privacy_scroll_button";
constexpr char kScrollBar[] = "obj_dialog_privacy_scroll";
constexpr char kScrollFrame[] = "grd_dialog_privacy_scroll";
constexpr float kScrollFrameEnd = 30;
constexpr float kKnobCap = 12;         // The rounded ends of the knob, which do not stretch.
constexpr float kKnobTouchLeast = 36;  // A finger's width.
constexpr float kScrollWidth = 860;
constexpr char kPromoFrame[] = "spr_dialog_promovyr_frame_endgame";
constexpr char kPromoTable[] = "vyr_crosspromo";

std::string Capitals(std::string text) {
  // The character is taken as unsigned because std::toupper is undefined for negative values.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// Consent.

void ConsentDialog::Open(const std::string& /*param*/) {
  // Other platforms and languages keep the text that the scene gives.
  if (engine.config.PlatformKind() == "ios" && port.ios_lang() == "en")
    Piece("txt").SetText("str_gdpr_text_info_ios");
  port_common.SetObjectsCentered({Piece("spr", "title_icon").Name(), Piece("txt", "title").Name()},
                                 kTitleGap);
}

// The back key comes with an empty button: it must not end the dialog without consent.
void ConsentDialog::Close(const std::string& button) {
  if (button.empty()) return;
  Hide();
}

void ConsentDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  auto* legal = modules.Find<PortDialog>();
  if (button == "privacypolicy" && legal) legal->PolicyDown();
  if (button == "termsofuse" && legal) legal->TermsDown();
  if (button == "accept") Accept();
}

// The consent is recorded before the intro is told to go on. The name given to Close must not be
// empty, or the dialog would stay open.
void ConsentDialog::Accept() {
  engine.platform.bridge.SetConsentAccepted(true);
  if (auto* intro = modules.Find<ConsentListener>()) intro->gdprAcceptNextStep();
  Close("accept");
}

// The reader.

void PrivacyDialog::Init() {
  scene["obj_dialog_privacy_view"].SetCropRect(Rect{0, 0, kScrollWidth, kViewHeight});
  const auto y = [](const PointerEvent& event) { return event.position.y; };
  const Obj drag = scene[kDragArea];
  // Press and start of drag both note the pointer's height, so the first movement is measured from
  // there and the text does not jump.
  drag.On(Event::kPress, [this, y](const PointerEvent& event) { BeginDrag(y(event)); });
  drag.On(Event::kStartDrag, [this, y](const PointerEvent& event) { BeginDrag(y(event)); });
  drag.On(Event::kDrag, [this, y](const PointerEvent& event) {
    // This area also receives drags begun on the knob, which BeginScrollDrag hands over to it;
    // scrolling_ tells the two apart.
    if (scrolling_) return DragScrollProcess(y(event));
    DragProcess(y(event));
  });
  drag.On(Event::kDrop, [this, y](const PointerEvent& event) {
    if (scrolling_) return EndScrollDrag(y(event));
    EndDrag(y(event));
  });
  const Obj button = scene[kScrollTouch];
  button.On(Event::kPress, [this, y](const PointerEvent& event) { BeginScrollDrag(y(event)); });
  button.On(Event::kStartDrag, [this, y](const PointerEvent& event) { BeginScrollDrag(y(event)); });
  button.On(Event::kDrag, [this, y](const PointerEvent& event) { DragScrollProcess(y(event)); });
  button.On(Event::kDrop, [this, y](const PointerEvent& event) { EndScrollDrag(y(event)); });
}

void PrivacyDialog::Open(const std::string& /*param*/) {
  PhoneBridge& bridge = engine.platform.bridge;
  // Close sets the drag mode back to true, so each opening has to end through it.
  bridge.SetDragMode(false);
  SizeFrame(kPrivacyFrame.x, kPrivacyFrame.y);
  std::istringstream text(bridge.LegalText("en", type));
  const Obj container = scene[kContainer];
  // Rows are used again by name, and the last text may have been longer. After one of 40 lines,
  // one of 25 would otherwise leave rows 26 to 40 in view.
  for (const std::string& child : container.Children()) scene[child].Detach();
  float y = 0;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    // An empty line takes neither a number nor any height.
    if (line.empty()) continue;
    const std::string name = std::string(kLineTemplate) + "_" + std::to_string(++number);
    Obj row = scene[name];
    if (!row.Exists())
      row = scene.Create(name, ObjectKind::kText, kContainer).Set(scene[kLineTemplate].GetAll());
    row.AttachTo(kContainer).SetVisible(true).SetLiteralText(line).SetPos({0, y});
    row.SetAlign(TextAlign::kStart, TextAlign::kStart);
    // Measured once the row has its text, since the height depends on it; the next row starts
    // right below.
    y += Dialogs().GetObjectDrawSize(name).y;
  }
  const float content = y + kContentMargin;
  // The two limits are the same amount with opposite signs: content 200 longer than the view gives
  // 200 here and -200 for bottom_limit_. For a text that fits, overflow_ is zero or negative.
  overflow_ = content - kViewHeight;
  bottom_limit_ = kViewHeight - content;
  container.SetY(0);
  Piece("txt", "title").SetLiteralText(Capitals(engine.strings.Get("str_" + type + "_title")));
  const Obj frame = scene[kScrollFrame];
  // The trough is a four-by-four grid: its last two rows of points end the track at the view's foot.
  for (int point = 8; point < 12; ++point)
    frame.SetGridPoint(point, {frame.GridPoint(point).x, kViewHeight - kScrollFrameEnd});
  for (int point = 12; point < 16; ++point)
    frame.SetGridPoint(point, {frame.GridPoint(point).x, kViewHeight});
  // Needs the new overflow_, from which it works out the knob's length.
  ShowScrollBar();
  scrolling_ = false;
}

// A text that fits the view has nothing to scroll, so it has no scroll bar.
void PrivacyDialog::ShowScrollBar() {
  SetEnabled(scene[kScrollBar], overflow_ > 0);
  const float trough = kViewHeight - 2 * kKnobInset;
  // The knob takes the share of the trough that the view takes of the content: content twice as
  // long as the view gives half the trough, but never less than kKnobLeast.
  knob_length_ = overflow_ > 0
                     ? std::clamp(trough * kViewHeight / (kViewHeight + overflow_), kKnobLeast, trough)
                     : kKnobLeast;
  // The knob is a four-by-four grid about its centre: its caps keep their size, its middle stretches.
  const Obj knob = scene[kScrollSprite];
  const float half = knob_length_ / 2;
  // A knob of 100 has its rows at -50, -38, 38 and 50, which keeps 12 for each cap.
  const float rows[] = {-half, kKnobCap - half, half - kKnobCap, half};
  for (int point = 0; point < 16; ++point)
    knob.SetGridPoint(point, {knob.GridPoint(point).x, rows[point / 4]});
  // A short knob still gets a touch area of at least 36 by 36.
  const float touch = std::max(knob_length_, kKnobTouchLeast);
  scene[kScrollTouch].SetInputRect(Rect{-kKnobTouchLeast / 2, -touch / 2, kKnobTouchLeast, touch});
  knob.SetY(KnobTop());
  scene[kScrollTouch].SetY(KnobTop());
}

void PrivacyDialog::Close(const std::string& /*button*/) {
  engine.platform.bridge.SetDragMode(true);
  BackTransparent();
  Hide();
}

void PrivacyDialog::ButtonMouseDown(const std::string& /*button*/, const std::string& /*param*/) {
  Close("close");
}

void PrivacyDialog::BeginDrag(float cursor_y) { last_cursor_ = cursor_y; }

void PrivacyDialog::BeginScrollDrag(float cursor_y) {
  // The drag under way is moved from the knob to the large drag area, whose handlers carry it on
  // from here.
  engine.GetInput().StopDrag();
  engine.GetInput().StartDrag(kDragArea);
  scrolling_ = true;
  BeginDrag(cursor_y);
}

void PrivacyDialog::DragScrollProcess(float cursor_y) {
  scrolling_ = true;
  DragProcess(cursor_y);
}

void PrivacyDialog::EndScrollDrag(float cursor_y) {
  // Cleared so that the next drag on the text moves the text directly again.
  scrolling_ = false;
  engine.GetInput().StopDrag();
  EndDrag(cursor_y);
}

// The text moves against the scroll button, by the ratio of its overflow to the knob's travel, so that the
// knob stays under the finger.
void PrivacyDialog::DragProcess(float cursor_y) {
  float moved = cursor_y - last_cursor_;
  // With an overflow of 600 and a travel of 300, moving the knob down by 10 moves the text by -20.
  // The knob then lands at 300 * -20 / -600 = 10 below its top, right where the finger is. With no
  // travel the text stays still.
  if (scrolling_) moved = KnobTravel() > 0 ? moved * -1 * overflow_ / KnobTravel() : 0;
  // The order of the limits matters: for a short text bottom_limit_ is above 0, and taking the
  // smaller with 0 last keeps the text at the top.
  const float position = std::min(0.0f, std::max(bottom_limit_, TextPosition() + moved));
  scene[kContainer].SetY(position);
  last_cursor_ = cursor_y;
  // A text that fits leaves the knob at its top, which also keeps a bottom_limit_ of 0 out of the
  // division.
  const float button = bottom_limit_ >= 0 ? KnobTop() : KnobTop() + KnobTravel() * position / bottom_limit_;
  scene[kScrollSprite].SetY(button);
  scene[kScrollTouch].SetY(button);
}

float PrivacyDialog::TextPosition() const { return scene[kContainer].Y(); }

float PrivacyDialog::ButtonPosition() const { return scene[kScrollSprite].Y(); }

// Cross-promotion.

bool PromoDialog::IsWebAddress(const std::string& address) {
  // The comparison is by exact case, and any other scheme is refused.
  return address.starts_with("https://") || address.starts_with("http://");
}

void PromoDialog::Open(const std::string& /*param*/) {
  const bool endgame = linktype == "endgame";
  SetEnabled(scene[kPromoFrame], endgame);
  PhoneBridge& bridge = engine.platform.bridge;
  if (const auto* energy = modules.Find<PortEnergyPanel>(); energy && energy->GetShowState()) {
    // Noted only for a panel that was in view, so that Close does not bring up one that this
    // dialog did not hide.
    show_energy_panel_ = true;
    bridge.OpenPanelWith("energy_panel", "hide", "");
  }
  if (const auto* coins = modules.Find<PortCoinsPanel>(); coins && coins->GetShowState()) {
    show_coins_panel_ = true;
    bridge.OpenPanelWith("coins_panel", "hide", "");
  }
}

void PromoDialog::ButtonMouseDown(const std::string& /*button*/, const std::string& /*param*/) {
  // The link type picks the entry, as in vyr_crosspromo.endgame; "empty" stands for no address.
  // The dialog closes whether or not a page was opened.
  const std::string address = engine.config.Text(std::string(kPromoTable) + "." + linktype, "empty");
  if (address != "empty" && IsWebAddress(address)) engine.platform.bridge.OpenWebPage(address);
  Close("ok");
}

void PromoDialog::Close(const std::string& /*button*/) {
  PhoneBridge& bridge = engine.platform.bridge;
  // Each flag is cleared as it is read, so closing again does not show the panels a second time.
  if (std::exchange(show_energy_panel_, false)) bridge.OpenPanelWith("energy_panel", "show", "");
  if (std::exchange(show_coins_panel_, false)) bridge.OpenPanelWith("coins_panel", "show", "");
  // The callback is taken out of func_after before it runs, so it runs once, and one that it sets
  // for later is kept. It runs before the dialog is hidden.
  if (Callback after = std::exchange(func_after, {})) after();
  Hide();
}

}  // namespace sb
