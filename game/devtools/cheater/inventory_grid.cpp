#include "game/devtools/cheater/inventory_grid.h"

#include <cmath>
#include <regex>

#include "game/devtools/cheater/cheater.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kInventoryMoved[] = "cheater_inventory_content_moved";
constexpr char kInventoryExample[] = "cheater_inventory_example";
constexpr char kInventoryExampleText[] = "cheater_inventory_example_text";
constexpr char kCellPrefix[] = "cheater_inventory_item_";

constexpr int kInventoryColumns = 12;
constexpr float kCellPitch = 100;
constexpr Vec2 kFirstCell{-70, 50};
constexpr float kCaptionFade = 0.2f;
constexpr float kScrollStep = 20;
constexpr float kScrollSeconds = 0.01f;
constexpr float kLensReach = 200;
constexpr float kLensPower = 1.05f;
constexpr float kLensGrowth = 0.5f;

std::string Cell(int i) { return kCellPrefix + std::to_string(i); }

void SetSwitchLook(const Obj& indicator, bool on) {
  const float value = on ? 1.f : 0.5f;
  indicator.SetColor({value, value, value});
}

}  // namespace

bool InventoryGrid::IsShown() const { return scene[kRoot].Parent() == kScreenRoot; }

void InventoryGrid::Toggle() {
  if (!built_) Build();
  const Obj root = scene[kRoot];
  if (IsShown()) {
    root.Detach();
  } else {
    root.AttachTo(kScreenRoot).SetZ(Cheater::kGridDepth);
    Animate();
  }
}

void InventoryGrid::Build() {
  built_ = true;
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
    for (const std::string& item : scene[hub].Children()) AddCell(item, ++i, uses);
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
  scene["spr_cheater_inventory_content_back"].On(Event::kPress, [this] { SwitchBacks(); });
  scene["spr_cheater_inventory_content_smooth"].On(Event::kPress, [this] { SwitchSmooth(); });
  for (const char* control : {"spr_cheater_inventory_content_back", "spr_cheater_inventory_content_smooth"}) {
    scene[control].On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); }).On(Event::kLeave, [this] {
      ld.ShCur(CURSOR_DEFAULT);
    });
  }
  UpdateBacks();
  UpdateSmooth();
}

void InventoryGrid::AddCell(const std::string& item, int i, const std::map<std::string, std::string>& uses) {
  const std::string cell = Cell(i);
  const int column = (i - 1) % kInventoryColumns;
  const int row = (i - 1) / kInventoryColumns;
  const Vec2 home =
      kFirstCell + Vec2(kCellPitch * static_cast<float>(column), kCellPitch * static_cast<float>(row));
  homes_.push_back(home);
  count_ = i;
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
      .On(Event::kPress, [this, i] { CellPress(i); });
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

void InventoryGrid::Scroll(float direction) {
  const Obj moved = scene[kInventoryMoved];
  const float y = moved.Y();
  moved.Animate(Prop::kPosY,
                {{0, Ease::kInOut, y}, {kScrollSeconds, Ease::kInOut, y + kScrollStep * direction}},
                [this, direction] { Scroll(direction); });
}

void InventoryGrid::SwitchBacks() {
  backs_ = !backs_;
  UpdateBacks();
}

void InventoryGrid::SwitchSmooth() {
  smooth_ = !smooth_;
  UpdateSmooth();
}

void InventoryGrid::UpdateBacks() {
  SetSwitchLook(scene["cheater_inventory_content_back"], backs_);
  for (int i = 1; i <= count_; ++i) scene[Cell(i) + "_back"].SetVisible(backs_);
}

void InventoryGrid::UpdateSmooth() { SetSwitchLook(scene["cheater_inventory_content_smooth"], smooth_); }

void InventoryGrid::Animate() {
  const Obj moved = scene[kInventoryMoved];
  const Vec2 cursor = engine.GetInput().Pointer() - moved.PosIn();
  for (int i = 1; i <= count_; ++i) {
    const Vec2 home = homes_[i - 1];
    const Obj cell = scene[Cell(i)];
    if (!smooth_) {
      cell.SetPos(home).SetScale(1);
      continue;
    }
    const Vec2 away = home - cursor;
    const float d = std::hypot(away.x, away.y);
    const float scale = 1 + kLensGrowth * std::max(0.f, kLensReach - std::pow(d, kLensPower)) / kLensReach;
    const Vec2 at = d == 0 ? home : home + away * (std::sqrt(d) / d);
    cell.SetPos(at).SetScale(scale);
  }
  if (IsShown()) moved.Animate(Prop::kAng, {{0, Ease::kLinear, moved.Angle()}}, [this] { Animate(); });
}

void InventoryGrid::CellPress(int i) {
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
      Toggle();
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

}  // namespace sb
