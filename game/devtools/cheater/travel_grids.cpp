/*
 * Builds a square-ish grid of small pictures, one per listed place, shows or hides it on the
 * screen, and passes the helper and test bot switches on to the modules that own them. The build
 * copies template objects under one root and names each copy after its place; the slide animation
 * later finds the copies by those same names, walking the rows that the build stored. The shown
 * state lives in one flag that each switch flips, so a press on a picture both travels and closes
 * the grid.
 */
#include "game/devtools/cheater/travel_grids.h"

#include "game/devtools/bot/bot_controller.h"
#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/place_pictures.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kFastTravelBack[] = "cheater_fasttravel_back";
constexpr char kFastTravelExample[] = "cheater_fasttravel_example";
constexpr char kFastTravelText[] = "cheater_fasttravel_txt";
constexpr char kHelperStep[] = "get_helper";

constexpr int kSmallestGrid = 3;
constexpr float kGridScale = 0.625f;
constexpr Vec2 kCell{512, 288};
constexpr float kTitleBand = 60;
constexpr float kHoverGrowth = 1.075f;
constexpr float kHoverSeconds = 0.3f;

}  // namespace

// Builds before it switches, so the root is already filled when it appears. With no progress names
// the build is skipped, but the switch still happens.
void TravelGrids::SetFastTravelGrid() {
  if (!game.progress_names.empty() && grid_list_ != game.room_names) BuildFastTravelGrid();
  SwtchFastTravelGrid();
}

void TravelGrids::BuildFastTravelGrid() {
  const Obj root = scene[kFastTravelRoot];
  for (const std::string& child : root.Children()) scene[child].Delete();
  ld.CopyObj(kFastTravelBack, "cheater_fasttravel_back_current", ObjectKind::kSprite, kFastTravelRoot)
      .SetPos(scene[kFastTravelBack].Pos());

  grid_list_.clear();
  // One pass per prefix groups the places by kind and keeps their given order within it; a name
  // with none of the three prefixes gets no picture.
  for (const char* kind : {"rm_", "mg_", "ho_"}) {
    for (const std::string& place : game.room_names) {
      if (place.starts_with(kind)) grid_list_.push_back(place);
    }
  }
  // The side is the smallest n, from 3 up, whose square holds the count: 10 places give n = 4 and
  // rows of 4, 4, 2 and 0. So i / n stays below n.
  const int count = static_cast<int>(grid_list_.size());
  int n = kSmallestGrid;
  while (n * n < count) ++n;
  grid_array_.assign(n, {});
  for (int i = 0; i < count; ++i) grid_array_[i / n].push_back(grid_list_[i]);

  // The scale shrinks as n grows, so n cells span 960 by 540 whatever n is: 320 by 180 each for n
  // = 3, 240 by 135 for n = 4.
  const float s = kGridScale * kSmallestGrid / static_cast<float>(n);
  const float w = kCell.x * s;
  const float h = kCell.y * s;
  // Rows fill from the first, so it is the longest and sets the gap for all; a shorter last row
  // keeps the same columns. The added one counts the outer margin and keeps an empty grid from
  // dividing by zero.
  const auto first_row = static_cast<float>(grid_array_.front().size());
  const float gx = std::floor((kFieldSize.x - first_row * w) / (first_row + 1));
  const float gy =
      std::floor((kFieldSize.y - static_cast<float>(n) * h - kTitleBand) / static_cast<float>(n + 1));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= static_cast<int>(grid_array_[i - 1].size()); ++j) {
      const std::string place = grid_array_[i - 1][j - 1];
      const Vec2 at{static_cast<float>(j - 1) * w + static_cast<float>(j) * gx + w / 2,
                    static_cast<float>(i - 1) * h + static_cast<float>(i) * gy + h / 2 + kTitleBand / 2};
      const Obj picture = ld.CopyObj(kFastTravelExample, "cheater_fasttravel_room_" + place,
                                     ObjectKind::kSprite, kFastTravelRoot);
      picture.SetVisible(true).SetInput(true).SetPos(at).SetScale(s);
      if (const std::string small = PlacePicture(*this, place); !small.empty()) picture.SetRes(small);
      picture
          .On(Event::kPress,
              [this, place] {
                cmn.GotoRoom(place);
                SwtchFastTravelGrid();
              })
          .On(Event::kEnter,
              [this, picture, s] {
                ld.ShCur(CURSOR_HAND);
                // Starts from the present scale, so a hover that interrupts the shrinking does not
                // jump. The target comes from s, so repeated hovers do not add up.
                picture.Animate(kScale, {{0, Ease::kLinear, picture.Scale().x, picture.Scale().y},
                                         {kHoverSeconds, Ease::kOut, kHoverGrowth * s, kHoverGrowth * s}});
              })
          .On(Event::kLeave, [this, picture, s] {
            ld.ShCur(CURSOR_DEFAULT);
            picture.Animate(kScale, {{0, Ease::kLinear, picture.Scale().x, picture.Scale().y},
                                     {kHoverSeconds, Ease::kInOut, s, s}});
          });
      const std::string kind = GetObjectPrefix(place);
      const Color tint = kind == "ho"   ? Color{1, 1, 0.6f}
                         : kind == "mg" ? Color{1, 0.75f, 1}
                                        : Color{1, 0.5f, 0.5f};
      const Obj caption =
          ld.CopyObj(kFastTravelText, "cheater_fasttravel_txt_" + place, ObjectKind::kText, kFastTravelRoot);
      caption.SetLiteralText(GetObjectName(place)).SetPos({at.x, at.y + h / 2 - 10});
      // Red is 1 in all three tints, so only green and blue are set.
      caption.Set(Prop::kColorG, tint.g).Set(Prop::kColorB, tint.b);
    }
  }
}

// Hiding leaves the root attached, so the flag means shown rather than attached.
void TravelGrids::SwtchFastTravelGrid() {
  const Obj root = scene[kFastTravelRoot];
  if (fast_travel_attached_) {
    root.SetActive(false).SetInput(false).SetVisible(false);
  } else {
    root.SetX(0);
    if (root.Parent() != kScreenRoot) root.AttachTo(kScreenRoot).SetZ(Cheater::kGridDepth);
    root.SetActive(true).SetInput(true).SetVisible(true);
  }
  fast_travel_attached_ = !fast_travel_attached_;
}

void TravelGrids::AnimFastTravelGrid(bool on, Callback on_end) {
  constexpr float kCellDelay = 0.015f;
  constexpr float kSlide = 0.3f;
  constexpr float kTravel = 800;
  constexpr float kBackdropAlpha = 0.6f;
  const Obj backdrop = scene["cheater_fasttravel_back_current"];
  backdrop.SetAlpha(on ? 0 : kBackdropAlpha);
  float delay = 0;
  for (const std::vector<std::string>& row : grid_array_) {
    for (const std::string& place : row) {
      for (const std::string& name :
           {"cheater_fasttravel_room_" + place, "cheater_fasttravel_txt_" + place}) {
        const Obj part = scene[name];
        const float y = part.Y();
        const float from = on ? y + kTravel : y;
        const float to = on ? y : y - kTravel;
        // The second key holds the part at its starting height until its turn comes.
        part.Animate(
            Prop::kPosY,
            {{0, Ease::kLinear, from}, {delay, Ease::kLinear, from}, {delay + kSlide, Ease::kInOut, to}});
      }
      // Grows once per place, so a picture and its caption move together.
      delay += kCellDelay;
    }
  }
  // For 100 places this is 1.8 s, while the last picture lands at 1.785 s, so the callback is not
  // tied to a moment before the slide ends.
  const float whole = kCellDelay * static_cast<float>(grid_list_.size()) + kSlide;
  backdrop.AnimateTo(Prop::kAlpha, on ? kBackdropAlpha : 0, whole, Ease::kOut, std::move(on_end));
}

// An absent entry or an unchanged state returns early, without a level switch.
void TravelGrids::SetHelperDone(bool done) {
  ProgressEntry* entry = panel_.runner.Entry(kHelperStep);
  if (!entry || entry->done == done) return;
  entry->done = done;
  common.LevelSwitch("level");
}

void TravelGrids::GetHelper() { SetHelperDone(true); }
void TravelGrids::DropHelper() { SetHelperDone(false); }

void TravelGrids::BotInit() {
  if (auto* bot = dynamic_cast<BotController*>(modules.Load(kTestBotPath))) bot->BotInit();
}

void TravelGrids::BotTryStartStop() {
  // Looks the bot up instead of loading it as BotInit does, and does nothing when none is found.
  if (auto* bot = modules.Find<BotController>(TestBot::kName)) bot->BotTryStartStop();
}

}  // namespace sb
