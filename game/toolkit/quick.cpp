/*
 * Reads positions, rectangles and colours of named objects and turns plain values into property
 * lists. Lookups test first that the object exists and answer nullopt if it does not, so callers
 * must check the result. The longer GetPos forms and CopyPosRect build on the simpler lookups,
 * while SetGfxToTop goes from a step's hint row to its click zone and moves that.
 */
#include "game/toolkit/quick.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {

Properties ToProperties(Color color) {
  return {{Prop::kColorR, color.r}, {Prop::kColorG, color.g}, {Prop::kColorB, color.b}};
}

Properties ToProperties(Vec2 position) { return {{Prop::kPosX, position.x}, {Prop::kPosY, position.y}}; }

Rect QuickTable::GetInputRect(Vec2 size) { return Rect::Around({}, size); }

std::optional<Rect> QuickTable::GetInputRect(const std::string& object) const {
  const Obj source = scene[object];
  if (!source.Exists()) {
    common.LogTrace("Error 4 in Quick.GetInputRect: object not found", object);
    return std::nullopt;
  }
  return source.InputRect().value_or(GetInputRect(source.DrawSize()));
}

Color QuickTable::GetColor(float grey) { return {grey, grey, grey}; }

std::optional<Color> QuickTable::GetColor(const std::string& object) const {
  if (!scene[object].Exists()) return std::nullopt;
  return scene[object].GetColor();
}

std::optional<Vec2> QuickTable::GetPos(const std::string& object) const {
  if (scene[object].Exists()) return scene[object].Pos();
  common.LogTrace("Error in ld.Quick.GetPos", object, "obj not exist");
  return std::nullopt;
}

std::optional<Vec2> QuickTable::GetPos(const std::string& object, const std::string& space) const {
  // The short form serves as the existence check and writes the log entry.
  if (!GetPos(object)) return std::nullopt;
  return scene[object].PosIn(space);
}

std::optional<Placement> QuickTable::GetPos(const std::string& object, const std::string& space,
                                            const std::string& angle_space) const {
  if (!GetPos(object)) return std::nullopt;
  return Placement{scene[object].PosIn(space), scene[object].AngleIn(angle_space)};
}

Properties QuickTable::GetPosByGrid(const std::vector<int>& indices, const std::vector<float>& cell,
                                    const std::vector<float>& origin) const {
  // Longer lists are fine; shorter ones would be read past their end below.
  if (cell.size() < indices.size() || origin.size() < indices.size()) {
    common.LogTrace("Error in Quick.GetPosByGrid", "some of the args is less lenght then first");
    return {};
  }
  constexpr Prop kAxes[] = {Prop::kPosY, Prop::kPosX, Prop::kPosZ};
  Properties position;
  for (std::size_t i = 0; i < std::min(indices.size(), std::size(kAxes)); ++i) {
    // Indices {2, 3} with cells {50, 40} and origin {100, 10} give y = 1 * 50 + 100 = 150 and x =
    // 2 * 40 + 10 = 90, and no depth. Indices after the third are ignored.
    position.emplace_back(kAxes[i], (indices[i] - 1) * cell[i] + origin[i]);
  }
  return position;
}

void QuickTable::CopyPosRect(const std::string& target, const std::string& source) const {
  // Without a source the target stays as it was.
  if (const auto rect = GetInputRect(source)) {
    scene[target].SetInputRect(rect).SetPos(scene[source].Pos()).SetAngle(scene[source].Angle());
  }
}

void QuickTable::SetGfxToTop(const std::string& step) const {
  const HintEntry* row = common_impl.FindHint(step);
  if (!row || ld.CheckRequirements(step)) return;
  if (row->type != HintType::kGet) {
    return common.LogTrace("ERROR in ld.Quick.SetGfxToTop, param1 expected get progress name, but was", step);
  }
  // The click zone shares the picture's name but for the prefix: "spr_key" leads to "gfx_key".
  const Obj click_zone = scene[ReplacePrefix(row->get_obj, "spr_", "gfx_")];
  if (!click_zone.Exists()) {
    return common.LogTrace("ERROR in ld.Quick.SetGfxToTop, cant find such gfx, used name was",
                           click_zone.Name());
  }

  // The room is the parent for a step without a zone, otherwise the zone. The zone's overlay takes
  // over where it exists, except in the compound-item room.
  std::string parent = row->zz.empty() ? row->room : row->zz;
  if (!row->zz.empty() && row->room != kCompoundItemRoom && scene[OverlayOf(row->zz)].Exists())
    parent = OverlayOf(row->zz);
  MoveUnder(click_zone, parent);
}

}  // namespace sb
