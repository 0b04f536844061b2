/*
 * Queues announcements and plays them one by one on a sliding card. Show appends an entry, and
 * ServeQueue takes the front one only while the state is kHide: it moves the layout's object from
 * the storage to the slider, has the look fill it and starts the slide in. When that ends a timer
 * starts, and it calls Hide, whose end callback puts the layout back and serves the queue again.
 * The look turns the data into text, picture and link target, and a press on the link sends that
 * target over the bus.
 */
#include "game/interface/hud/int_panel_notification.h"

#include <algorithm>

#include "game/core/level_module.h"
#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/hud/hud_layout.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr char kSlider[] = "int_panel_notification_impl_root";
constexpr char kStorage[] = "int_panel_notification_storage";
constexpr char kLinkCaption[] = "txt_int_panel_notification_achievement_goto";
constexpr char kPictureFolder[] = "assets/levels/menu/rm_achievements/preview/";
constexpr float kIconSize = 68;
constexpr TextFit kMessageFit{.largest = 18, .smallest = 11, .height = 80};

constexpr std::string_view kTextPrefix = "str_achievement_";
constexpr char kPuzzleText[] = "str_achievement_puzzle";
constexpr char kCardText[] = "str_achievement_card";
constexpr char kFigurineText[] = "str_achievement_morphing";
constexpr char kMorphText[] = "str_achievement_morphtrash";

// Builds the scene name of a layout's part: "btn", "coin" and "_goto" give
// "btn_int_panel_notification_coin_goto".
std::string LayoutPart(const std::string& kind, const std::string& layout, const std::string& part = "") {
  return kind + "_int_panel_notification_" + layout + part;
}

}  // namespace

void IntPanelNotificationImpl::Init() {
  DIRECTION = -1;
  common_impl.SetButtonTextColor({kLinkCaption}, kSmallCaptionSize);
  const Obj caption = scene[kLinkCaption];
  for (const char* layout : {"achievement", "coin"}) {
    BindButton(LayoutPart("btn", layout, "_goto"),
               {.press = [this] { Base<IntPanelNotification>().MouseDown(); },
                .focus = {LayoutPart("spr", layout, "_goto_focus")},
                .enter = [caption] { caption.SetColor(ButtonStyle::ButtonTextColorEnter()); },
                .leave = [caption] { caption.SetColor(ButtonStyle::ButtonTextColorLeave()); }});
  }
}

void IntPanelNotificationImpl::ShowAnim(const std::string& event_id) {
  // The position is set before the slide, so each one covers the whole way from -221 to 221
  // wherever the card was left.
  scene[kSlider]
      .SetX(HIDE_POSITION)
      .AnimateTo(Prop::kPosX, SHOW_POSITION, SHOW_TIME, Ease::kOut, End(event_id));
}

void IntPanelNotificationImpl::HideAnim(const std::string& event_id) {
  scene[kSlider]
      .SetX(SHOW_POSITION)
      .AnimateTo(Prop::kPosX, HIDE_POSITION, SHOW_TIME, Ease::kIn, End(event_id));
}

void IntPanelNotificationImpl::SetExtended(const std::string& layout, const NotificationData& data) {
  const Content content = Describe(data);
  // Kept for the press, which comes after ServeQueue has dropped the entry.
  type_nfction = content.click_type;
  scene[LayoutPart("btn", "achievement", "_goto")].SetVisible(content.has_link).SetInput(content.has_link);

  const Obj text = scene[LayoutPart("txt", layout)].SetText(content.text);
  text.SetParam(0, std::to_string(data.count.value_or(0))).SetParam(1, std::to_string(content.total));
  FitText(text, kMessageFit);

  const Obj icon = scene[LayoutPart("spr", layout, "_icon")].SetRes(kPictureFolder + content.picture);
  // kIconSize is among the values compared, so the scale never exceeds 1: a picture of 136 by 100
  // is halved to fit 68, while one of 40 by 40 keeps its size.
  icon.SetScale(kIconSize / std::max({icon.DrawSize().x, icon.DrawSize().y, kIconSize}));
  AdvanceTutorials(data.text);
}

// The four collectible texts are matched whole and take their total from the profile's record; any
// other text counts as an achievement and leaves the total at 0.
IntPanelNotificationImpl::Content IntPanelNotificationImpl::Describe(const NotificationData& data) const {
  const AchievementsRecord& record = profile_state.achievements;
  const std::string& id = data.text;
  if (id == kPuzzleText) return {"puzzle", id, "puzzle", record.puzzle.size()};
  if (id == kCardText) return {"card", id, "card", record.card.size()};
  if (id == kFigurineText) {
    // Each figurine has a picture of its own: number 3 gives "coll_3", and a missing number falls
    // back to "coll_0".
    return {"morphing", id, "coll_" + std::to_string(data.num.value_or(0)), record.miniature.size()};
  }
  if (id == kMorphText) return {"achievement", id, "simple", record.morphtrash.size(), false};

  // A count selects the text of that tier: "str_achievement_find" with 10 becomes
  // "str_achievement_find_10", and its picture, without the prefix, "find_10".
  const std::string text = data.count ? id + "_" + std::to_string(*data.count) : id;
  return {.click_type = "achievement",
          .text = text,
          .picture = text.starts_with(kTextPrefix) ? text.substr(kTextPrefix.size()) : text,
          .has_link = room.GetCurrent() != "rm_achievements"};
}

// Runs for each card that is filled, but acts only with a level loaded and standard progress. A
// puzzle piece finishes its tutorial step if the current progress has one, an achievement offers
// the achievements tutorial, and the other three collectibles do nothing.
void IntPanelNotificationImpl::AdvanceTutorials(const std::string& text) {
  auto* story = modules.Find<LevelModule>("level");
  if (!story || cmn.ActiveProgressType() != ProgressType::kStd) return;
  if (text == kPuzzleText) {
    if (cmn.FindEntry("tutorial_puzzle2")) cmn.SetEventDone("tutorial_puzzle2");
  } else if (text != kCardText && text != kFigurineText && text != kMorphText) {
    story->OfferTutorial("tutorial_ach");
  }
}

void IntPanelNotification::Init(float layer) {
  Mount(layer, {.freezes_on_pause = true});
  scene["int_panel_notification_storage_impl"].AttachTo(kStorage);
}

void IntPanelNotification::Show(const std::string& notification_type,
                                const NotificationData& notification_data) {
  queue_.push_back({notification_type, notification_data});
  ServeQueue();
}

void IntPanelNotification::Hide() {
  // The timer and a press can both ask for this; whichever comes second finds the state changed
  // and can't start another slide out.
  if (state_ != State::kShow) return;
  state_ = State::kHiding;
  // A press can come before the delay is over, and the timer would otherwise run on during the
  // slide out.
  scene[kNotificationTimer].SetPlaying(false);
  BeginHide([this] {
    // The order matters: ServeQueue returns at once unless the state is kHide, and it overwrites
    // current_type_, which still names the layout to put away here.
    state_ = State::kHide;
    scene[LayoutPart("obj", current_type_)].AttachTo(kStorage);
    ServeQueue();
  });
  GetLook().HideAnim(kHideEvent);
}

void IntPanelNotification::MouseDown() {
  Hide();
  // Sent even when Hide ignored the press because the card was still sliding.
  engine.bus.Send(Event_PanelNotification_Click{GetLook().type_nfction});
}

void IntPanelNotification::ServeQueue() {
  if (state_ != State::kHide || queue_.empty()) return;
  state_ = State::kShowing;
  // Moved out before the pop, which destroys the front element.
  const Entry entry = std::move(queue_.front());
  queue_.pop_front();

  current_type_ = entry.type;
  scene[LayoutPart("obj", current_type_)].AttachTo(kSlider);
  GetLook().SetExtended(entry.type, entry.data);
  BeginShow([this] {
    state_ = State::kShow;
    // The delay starts only once the card is fully in, so the 2.5 of DELAY_TIME doesn't include
    // the 0.6 of the slide.
    scene[kNotificationTimer].StartTimer(Look::DELAY_TIME, [this] { Hide(); });
  });
  GetLook().ShowAnim(kShowEvent);
}

}  // namespace sb
