#include "game/devtools/cheater/travel_grids.h"

#include <cmath>
#include <regex>

#include "game/devtools/bot/bot_controller.h"
#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/place_pictures.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kFastTravelBack[] = "cheater_fasttravel_back";
constexpr char kFastTravelExample[] = "cheater_fasttravel_example";
constexpr char kFastTravelText[] = "cheater_fasttravel_txt";
constexpr char kInventoryMoved[] = "cheater_inventory_content_moved";
constexpr char kInventoryExample[] = "cheater_inventory_example";
constexpr char kInventoryExampleText[] = "cheater_inventory_example_text";
constexpr char kCellPrefix[] = "cheater_inventory_item_";
constexpr char kHelperStep[] = "get_helper";

constexpr int kSmallestGrid = 3;
constexpr float kGridScale = 0.625f;
constexpr Vec2 kCell{512, 288};
constexpr float kTitleBand = 60;
constexpr float kHoverGrowth = 1.075f;
constexpr float kHoverSeconds = 0.3f;

constexpr int kInventoryColumns = 12;
constexpr float kCellPitch = 100;
constexpr Vec2 kFirstCell{-70, 50};
constexpr float kCaptionFade = 0.2f;
constexpr float kScrollStep = 20;
constexpr float kScrollSeconds = 0.01f;
constexpr float kLensReach = 200;
constexpr float kLensPower = 1.05f;
constexpr float kLensGrowth = 0.5f;
constexpr float kGridDepth = 14;  // Over the panel, which lies over the game.

std::string Cell(int i) { return kCellPrefix + std::to_string(i); }

void SetSwitchLook(const Obj& indicator, bool on) {
  const float value = on ? 1.f : 0.5f;
  indicator.SetColor({value, value, value});
}

}  // namespace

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
  for (const char* kind : {"rm_", "mg_", "ho_"}) {
    for (const std::string& place : game.room_names) {
      if (place.starts_with(kind)) grid_list_.push_back(place);
    }
  }
  const int count = static_cast<int>(grid_list_.size());
  int n = kSmallestGrid;
  while (n * n < count) ++n;
  grid_array_.assign(n, {});
  for (int i = 0; i < count; ++i) grid_array_[i / n].push_back(grid_list_[i]);

  const float s = kGridScale * kSmallestGrid / static_cast<float>(n);
  const float w = kCell.x * s;
  const float h = kCell.y * s;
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
      caption.Set(Prop::kColorG, tint.g).Set(Prop::kColorB, tint.b);
    }
  }
}

void TravelGrids::SwtchFastTravelGrid() {
  const Obj root = scene[kFastTravelRoot];
  if (fast_travel_attached_) {
    root.SetActive(false).SetInput(false).SetVisible(false);
  } else {
    root.SetX(0);
    if (root.Parent() != kScreenRoot) root.AttachTo(kScreenRoot).SetZ(kGridDepth);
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
        part.Animate(
            Prop::kPosY,
            {{0, Ease::kLinear, from}, {delay, Ease::kLinear, from}, {delay + kSlide, Ease::kInOut, to}});
      }
      delay += kCellDelay;
    }
  }
  const float whole = kCellDelay * static_cast<float>(grid_list_.size()) + kSlide;
  backdrop.AnimateTo(Prop::kAlpha, on ? kBackdropAlpha : 0, whole, Ease::kOut, std::move(on_end));
}

bool TravelGrids::IsInventoryShown() const { return scene[kInventoryRoot].Parent() == kScreenRoot; }

void TravelGrids::SetInventoryGrid() {
  if (!inventory_built_) BuildInventoryGrid();
  const Obj root = scene[kInventoryRoot];
  if (IsInventoryShown()) {
    root.Detach();
  } else {
    root.AttachTo(kScreenRoot).SetZ(kGridDepth);
    InventoryGridAnimations();
  }
}

void TravelGrids::BuildInventoryGrid() {
  inventory_built_ = true;
  const ProgressType type = profile_state.currentprogress;
  const std::string hub = type == ProgressType::kStd   ? "level_inv_hub"
                          : type == ProgressType::kExt ? "levelext_inv_hub"
                                                       : "";
  std::map<std::string, std::string> uses;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.type != HintType::kUse) continue;
    uses[row.inv_obj] += "\n use at \n" + (row.room.empty() ? "-no rm-" : row.room) + "\n" +
                         (row.zz.empty() ? "-no zz-" : row.zz);
  }
  int i = 0;
  if (!hub.empty()) {
    for (const std::string& item : scene[hub].Children()) AddInventoryCell(item, ++i, uses);
  }

  for (const auto& [button, step] : {std::pair{"up", 1.f}, std::pair{"down", -1.f}}) {
    // A lambda may not capture a structured binding in every compiler we check with.
    const float direction = step;
    const std::string indicator = std::string("cheater_inventory_content_") + button;
    scene["spr_" + indicator]
        .On(Event::kPress, [this, direction] { Scroll(direction); })
        .On(Event::kRelease, [this] { scene[kInventoryMoved].StopAnimation(Prop::kPosY); })
        .On(Event::kEnter,
            [this, indicator] {
              ld.ShCur(CURSOR_HAND);
              scene[indicator].SetColor({1, 1, 1});
            })
        .On(Event::kLeave, [this, indicator] {
          ld.ShCur(CURSOR_DEFAULT);
          scene[indicator].SetColor({0.5f, 0.5f, 0.5f});
        });
  }
  scene["spr_cheater_inventory_content_back"].On(Event::kPress, [this] { SwitchBacksInventoryGrid(); });
  scene["spr_cheater_inventory_content_smooth"].On(Event::kPress, [this] { SwitchSmoothInventoryGrid(); });
  for (const char* control : {"spr_cheater_inventory_content_back", "spr_cheater_inventory_content_smooth"}) {
    scene[control].On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); }).On(Event::kLeave, [this] {
      ld.ShCur(CURSOR_DEFAULT);
    });
  }
  UpdateBacksInventoryGrid();
  UpdateSmoothInventoryGrid();
}

void TravelGrids::AddInventoryCell(const std::string& item, int i,
                                   const std::map<std::string, std::string>& uses) {
  const std::string cell = Cell(i);
  const int column = (i - 1) % kInventoryColumns;
  const int row = (i - 1) / kInventoryColumns;
  const Vec2 home =
      kFirstCell + Vec2(kCellPitch * static_cast<float>(column), kCellPitch * static_cast<float>(row));
  inventory_pos_.push_back(home);
  inventory_count_ = i;
  const Obj node = scene.Create(cell, ObjectKind::kNode, kInventoryMoved);
  node.SetPos(home).SetScale(1).SetInput(true).SetInputRect(
      Rect{-kCellPitch / 2, -kCellPitch / 2, kCellPitch, kCellPitch});
  const Obj caption_of = scene[cell + "_text"];
  node.On(Event::kEnter,
          [this, node, caption_of] {
            ld.ShCur(CURSOR_HAND);
            node.SetZ(1);
            caption_of.AnimateTo(Prop::kAlpha, 1, kCaptionFade);
          })
      .On(Event::kLeave,
          [this, node, caption_of] {
            ld.ShCur(CURSOR_DEFAULT);
            node.SetZ(0);
            caption_of.AnimateTo(Prop::kAlpha, 0, kCaptionFade);
          })
      .On(Event::kPress, [this, i] { InventoryCellPress(i); });
  ld.CopyObj(kInventoryExample, cell + "_back", ObjectKind::kSprite, cell);
  const Obj caption = ld.CopyObj(kInventoryExampleText, cell + "_text", ObjectKind::kText, cell).SetZ(1);

  const Obj source = scene[item];
  const std::vector<std::string> parts = source.Children();
  int j = 0;
  for (const std::string& part : parts) {
    const Obj piece = scene[part];
    const std::string prefix = GetObjectPrefix(part);
    const std::string target = cell + "_" + std::to_string(j + 1);
    if (prefix == "inv" || (prefix == "spr" && !piece.Res().empty())) {
      ld.CopyObj(part, target, piece.Kind() == ObjectKind::kText ? ObjectKind::kText : ObjectKind::kSprite,
                 cell)
          .SetVisible(true)
          .SetInput(false);
      ++j;
    } else if (prefix == "anm" || prefix == "fx") {
      ld.CopyObj(part, target, ObjectKind::kAnimation, cell)
          .SetVisible(true)
          .SetInput(false)
          .Set(Prop::kFrame, 1.f);
      ++j;
    } else if (!part.starts_with("~")) {
      ld.LogTrace("strange obj " + part);
    }
  }
  if (j == 0) {
    // Our items are pictures drawn in the hub, so the item itself is the one part.
    const Obj copy = scene.Clone(
        item, [&](const std::string& name) { return name == item ? cell + "_1" : cell + "_" + name; }, cell);
    copy.SetVisible(true).SetInput(false).SetPos({0, 0}).SetScale(1);
  }

  std::string popup = engine.strings.Get("pop_" + item);
  if (const std::size_t cut = popup.rfind(" assets"); cut != std::string::npos) popup = popup.substr(0, cut);
  std::string res = source.Res();
  if (res.empty() && !parts.empty()) res = scene[parts.front()].Res();
  // A picture that the build baked has no name worth showing; a named resource has.
  if (res.starts_with("assets/pictures/")) res.clear();
  res = std::regex_replace(res, std::regex("assets.levels.level"), "");
  const auto use = uses.find(item);
  caption.SetLiteralText(item + " " + std::to_string(i) + "\n" + popup + "\n" + res + " " +
                         (use == uses.end() ? "" : use->second));
  caption.SetAlign(column <= 1                       ? TextAlign::kStart
                   : column >= kInventoryColumns - 2 ? TextAlign::kEnd
                                                     : TextAlign::kCenter);
}

void TravelGrids::Scroll(float direction) {
  const Obj moved = scene[kInventoryMoved];
  const float y = moved.Y();
  moved.Animate(Prop::kPosY,
                {{0, Ease::kInOut, y}, {kScrollSeconds, Ease::kInOut, y + kScrollStep * direction}},
                [this, direction] { Scroll(direction); });
}

void TravelGrids::SwitchBacksInventoryGrid() {
  inventory_backs_ = !inventory_backs_;
  UpdateBacksInventoryGrid();
}

void TravelGrids::SwitchSmoothInventoryGrid() {
  inventory_smooth_ = !inventory_smooth_;
  UpdateSmoothInventoryGrid();
}

void TravelGrids::UpdateBacksInventoryGrid() {
  SetSwitchLook(scene["cheater_inventory_content_back"], inventory_backs_);
  for (int i = 1; i <= inventory_count_; ++i) scene[Cell(i) + "_back"].SetVisible(inventory_backs_);
}

void TravelGrids::UpdateSmoothInventoryGrid() {
  SetSwitchLook(scene["cheater_inventory_content_smooth"], inventory_smooth_);
}

void TravelGrids::InventoryGridAnimations() {
  const Obj moved = scene[kInventoryMoved];
  const Vec2 cursor = engine.GetInput().Pointer() - moved.PosIn();
  for (int i = 1; i <= inventory_count_; ++i) {
    const Vec2 home = inventory_pos_[i - 1];
    const Obj cell = scene[Cell(i)];
    if (!inventory_smooth_) {
      cell.SetPos(home).SetScale(1);
      continue;
    }
    const Vec2 away = home - cursor;
    const float d = std::hypot(away.x, away.y);
    const float scale = 1 + kLensGrowth * std::max(0.f, kLensReach - std::pow(d, kLensPower)) / kLensReach;
    const Vec2 at = d == 0 ? home : home + away * (std::sqrt(d) / d);
    cell.SetPos(at).SetScale(scale);
  }
  if (IsInventoryShown())
    moved.Animate(Prop::kAng, {{0, Ease::kLinear, moved.Angle()}}, [this] { InventoryGridAnimations(); });
}

void TravelGrids::InventoryCellPress(int i) {
  if (game.progress_names.empty()) return;
  const std::string cell = Cell(i);
  if (panel_.InsertFastExecuter) {
    panel_.InsertFastExecuter = false;
    const std::string hub =
        profile_state.currentprogress == ProgressType::kExt ? "levelext_inv_hub" : "level_inv_hub";
    const std::vector<std::string> items = scene[hub].Children();
    if (i < 1 || i > static_cast<int>(items.size())) return;
    const std::string step = "get_" + items[i - 1].substr(std::string("inv_").size());
    const std::vector<std::string>& names = game.progress_names;
    for (std::size_t k = 0; k + 1 < names.size(); ++k) {
      if (names[k] != step || ProgressRunner::IsTutorial(names[k]) || !panel_.runner.Entry(step) ||
          !common_impl.FindHint(step))
        continue;
      panel_.runner.JumpTo(static_cast<int>(k) + 1);
      SetInventoryGrid();
      return;
    }
    return;
  }
  int parts = 0;
  int visible = 0;
  int last_visible = 0;
  while (scene[cell + "_" + std::to_string(parts + 1)].Exists()) {
    ++parts;
    if (scene[cell + "_" + std::to_string(parts)].Visible()) {
      ++visible;
      last_visible = parts;
    }
  }
  if (parts == 0) return;
  const int next = (last_visible % parts) + 1;
  for (int m = 1; m <= parts; ++m)
    scene[cell + "_" + std::to_string(m)].SetVisible(m == next || (next == 1 && visible < parts));
}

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
  if (auto* bot = modules.Find<BotController>(TestBot::kName)) bot->BotTryStartStop();
}

}  // namespace sb
