#include "game/devtools/content/content_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string_view>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_data.h"
#include "game/core/names.h"
#include "game/devtools/content/findings.h"
#include "game/hubs.h"
#include "game/script/location.h"
#include "game/services/cursor_kind.h"
#include "game/toolkit/sound_effects.h"

namespace sb::content {
namespace {

constexpr char kTaskAction[] = "TaskComplete";
constexpr std::string_view kMissingObject = "missing object: ";
// Gates and input rectangles: "gzz_", "grm_", "gfx_" ...
constexpr std::string_view kGatePrefix = "g";
constexpr std::string_view kZonePrefix = "zz_";
// A take answers a press over more than this share of the box it is drawn in.
constexpr float kBoxShareTaken = 0.6f;
constexpr int kBoxGrid = 12;
constexpr const char* kStepKinds[] = {"get_", "use_", "clk_", "dlg_", "win_", "opn_"};

bool IsStep(const std::string& name) {
  return std::ranges::any_of(kStepKinds, [&name](const char* kind) { return name.starts_with(kind); });
}

// The scene data of another place of the same level: "assets/levels/level/mg_bell2/mod_bell2" and "rm_kiosk2"
// give "assets/levels/level/rm_kiosk2/mod_kiosk2".
std::string BesideModule(const std::string& module_path, const std::string& place) {
  const std::filesystem::path level_folder = std::filesystem::path(module_path).parent_path().parent_path();
  return (level_folder / place / ("mod_" + GetObjectName(place))).generic_string();
}

// One name, as the data of the scene that has it draws it: the fault, or "" when there is none.
std::string FaultInScene(const SceneData& data, const Reference& name) {
  const auto object = std::ranges::find(data.objects, name.name, &ObjectData::name);
  const std::string where = " in " + name.place;
  if (object == data.objects.end()) return "no object " + name.name + where;
  const bool animation = object->kind == ObjectKind::kAnimation;
  if (name.kind == Ref::kVideo && object->kind != ObjectKind::kVideo)
    return name.name + where + " is not a video";
  if (name.kind != Ref::kAnimation) return "";
  if (!animation && object->kind != ObjectKind::kVideo)
    return name.name + where + " is not an animation or a video";
  if (animation && !name.clip.empty() &&
      std::ranges::find(object->clips, name.clip, &ClipData::name) == object->clips.end())
    return name.name + where + " has no clip " + name.clip;
  return "";
}

// Whether a thing is on screen once whatever holds it is: it and its ancestors are visible and not
// transparent, a zone's close-up, which opens later, aside. A gate or an input rectangle draws nothing.
bool DrawnAtLoad(const Context& level, const std::string& name) {
  if (name.starts_with(kGatePrefix) || level.scene[name].BoundsIn().w <= 0) return false;
  for (std::string up = name; !up.empty(); up = level.scene[up].Parent()) {
    const Obj holder = level.scene[up];
    if (!up.starts_with(kZonePrefix) && (!holder.Visible() || holder.Alpha() <= 0)) return false;
  }
  return level.scene[name].Exists();
}

// The share of a grid of points over a take's box that its shape or its pick zone holds.
float ShareTaken(const Obj& take, const Obj& pick_zone, const Rect& box) {
  int held = 0;
  for (int row = 0; row < kBoxGrid; ++row) {
    for (int column = 0; column < kBoxGrid; ++column) {
      const Vec2 point{box.x + box.w * (column + 0.5f) / kBoxGrid, box.y + box.h * (row + 0.5f) / kBoxGrid};
      if (take.ContainsPoint(point) || (pick_zone.Exists() && pick_zone.ContainsPoint(point))) ++held;
    }
  }
  return static_cast<float>(held) / (kBoxGrid * kBoxGrid);
}

// "spr_desk3_key" is picked through "gfx_desk3_key" where the scene has one.
std::string PickZoneOf(const std::string& take) { return "gfx_" + take.substr(take.find('_') + 1); }

std::string Where(Vec2 point) {
  return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

// What registration cannot check: the texts and sounds that the place's kind and its scene call for, and
// the actions that its scene and its rows run, which exist only once the whole place is loaded.
class PlaceReader {
 public:
  PlaceReader(const Context& level, PlaceContent& content, const Module* module)
      : level_(level), content_(content), module_(module), word_(GetObjectName(content.place)) {}

  void NeedText(const std::string& row, const std::string& text) {
    if (!level_.engine.strings.Has(text)) Report(row, "no text " + text);
  }

  void NeedAction(const std::string& row, const std::string& action) {
    if (!module_ || !module_->HasAction(action)) Report(row, "no action " + action);
  }

  void ReadConventions() {
    const std::string& place = content_.place;
    if (place.starts_with("rm_")) NeedText(place, "pop_" + word_);
    if (dynamic_cast<const Location*>(module_)) NeedAmbience();
    if (place.starts_with("mg_")) {
      NeedText(place, "ifo_" + word_);
      NeedText(place, "ifo_" + word_ + "_long");
    }
  }

  // A room that changes its mood has two, "aud_<room>_1_env" and "aud_<room>_2_env".
  void NeedAmbience() {
    const std::string usual = "aud_" + word_ + "_env";
    if (HasSound(usual) || (HasSound("aud_" + word_ + "_1_env") && HasSound("aud_" + word_ + "_2_env")))
      return;
    Report(content_.place, "no sound " + usual);
  }

  void ReadScene(const SceneData& data) {
    for (const ObjectData& object : data.objects) {
      for (const BindingData& binding : object.bindings) {
        NeedAction(object.name, binding.action);
        if (binding.action == kTaskAction && content_.place.starts_with("ho_"))
          NeedText(object.name, "tsk_" + word_ + "_" + binding.argument);
      }
      if (!object.popup.empty()) NeedText(object.name, object.popup);
      if (object.name.starts_with("grm_") && object.kind == ObjectKind::kNode)
        NeedText(object.name, "pop_" + object.name.substr(object.name.rfind('_') + 1));
      if (object.video) {
        for (const SubtitleCue& cue : object.video->subtitles) NeedText(object.name, cue.text_id);
      }
    }
  }

  // What a zone shows of its takes in its room is pressed, and has items dropped on it, through the zone's
  // gate: each such picture, "spr_<room>_zz_<zone>_<item>" (where <zone> may be shortened), lies with its
  // middle inside the gate of its zone, the one whose name it shares most with. Pictures of other things,
  // such as an open door, may reach past it. One drawn transparent is judged too: it is there to be faded
  // in where it lies, as what washes up after a mini-game is, and is pressed there once it shows.
  void ReadRoomPictures(const SceneData& data) {
    const std::string pictures = "spr_" + word_ + "_zz_";
    const std::string gates = "gzz_" + word_ + "_";
    Names gate_names;
    for (const ObjectData& object : data.objects) {
      if (object.name.starts_with(gates)) gate_names.push_back(object.name);
    }
    for (const ObjectData& object : data.objects) {
      if (!object.name.starts_with(pictures) || !ShowsATake(object.name)) continue;
      const std::string_view thing = std::string_view(object.name).substr(pictures.size());
      const auto shared = [&](const std::string& gate) {
        const std::string_view zone = std::string_view(gate).substr(gates.size());
        return std::ranges::mismatch(zone, thing).in1 - zone.begin();
      };
      const auto gate = std::ranges::max_element(gate_names, {}, shared);
      if (gate == gate_names.end() || shared(*gate) == 0) continue;
      const Rect box = level_.scene[object.name].BoundsIn();
      if (box.w > 0 && !level_.scene[*gate].BoundsIn().Contains(box.Centre()))
        Report(object.name, "drawn at " + Where(box.Centre()) + ", beside its gate " + *gate);
    }
  }

  // Every way out of a room shows the cursor of a way while the pointer is over it, after all that entering
  // the room does to its ways out.
  void ReadPassages(const SceneData& data) {
    level_.port.GrmLightOn(content_.place);
    for (const ObjectData& object : data.objects) {
      if (!object.name.starts_with("grm_") || object.kind != ObjectKind::kNode) continue;
      const Obj passage = level_.scene[object.name];
      level_.engine.SetCursor(CURSOR_DEFAULT);
      passage.Call(Event::kEnter);
      if (level_.engine.Cursor() == CURSOR_DEFAULT) Report(object.name, "shows no cursor");
      passage.Call(Event::kLeave);
    }
  }

  // A take is taken by a press on its drawn middle, even where that falls between the strokes of keys or
  // inside a ring, and by a press over most of the box that it is drawn in: a player aims near a thin thing,
  // a handle or a pair of scissors, and not only on its strokes.
  void ReadTakes() {
    for (const auto& [step, row] : content_.steps) {
      if (row.type != HintType::kGet || row.get_obj.empty()) continue;
      const Obj take = level_.scene[row.get_obj];
      if (!take.Exists()) continue;
      const Rect box = take.BoundsIn();
      if (box.w <= 0) continue;
      if (take.Kind() == ObjectKind::kSprite && !take.ContainsPoint(box.Centre()))
        Report(step, row.get_obj + " is not taken at its middle");
      if (ShareTaken(take, level_.scene[PickZoneOf(row.get_obj)], box) < kBoxShareTaken)
        Report(step, row.get_obj + " is taken over less than most of its box");
    }
  }

  // What a row names in another place's scene, such as the pictures of its owner room that a game changes,
  // is looked for in that place's scene data beside this one's.
  void ReadOtherScenes(const std::string& module_path) {
    for (const DeclaredRow& row : content_.rows) {
      for (const Reference& name : row.names) {
        if (name.place.empty()) continue;
        const SceneData* data = level_.engine.Assets().FindScene(BesideModule(module_path, name.place));
        const std::string fault = data ? FaultInScene(*data, name) : "no place " + name.place;
        if (!fault.empty()) Report(row.row, fault);
      }
    }
  }

  void ReadRows() {
    for (const DeclaredRow& row : content_.rows) {
      for (const Reference& name : row.names) {
        if (name.kind == Ref::kAction) NeedAction(row.row, name.name);
      }
    }
  }

 private:
  bool ShowsATake(const std::string& picture) const {
    return std::ranges::any_of(content_.steps, [&picture](const auto& entry) {
      const std::string& step = entry.first;
      return entry.second.type == HintType::kGet && picture.ends_with("_" + step.substr(step.find('_') + 1));
    });
  }

  bool HasSound(const std::string& sound) const { return level_.engine.audio.FileExists(SoundFile(sound)); }

  // A row may be declared in parts, each naming the same action.
  void Report(const std::string& row, const std::string& what) {
    AddUnique(content_.findings, Line(content_.place, row, what));
  }

  const Context& level_;
  PlaceContent& content_;
  const Module* module_;
  std::string word_;
};

// A room shows a small picture of what lies in each of its zones, which goes when the thing is taken. Of a
// thing that a step shows in its zone, the room's picture waits for that step too. It is the picture that
// the take alone names, after the thing: one that another row names as well, such as the paw of a dog that
// moves, is the room's own look.
void ReadRoomPicturesOfShownTakes(const Context& level, PlaceContent& content) {
  std::map<std::string, std::string> shown;  // By the row that shows it.
  std::map<std::string, int> rows_naming;
  for (const DeclaredRow& row : content.rows) {
    std::set<std::string> names;
    for (const Reference& name : row.names) {
      if (name.shows && name.place.empty()) shown.emplace(name.name, row.row);
      if (name.place.empty()) names.insert(name.name);
    }
    for (const std::string& name : names) ++rows_naming[name];
  }
  const std::string room_pictures = "spr_" + GetObjectName(content.place) + "_zz_";
  for (const DeclaredRow& row : content.rows) {
    const auto take = content.steps.find(row.row);
    if (take == content.steps.end() || take->second.type != HintType::kGet ||
        !shown.contains(take->second.get_obj))
      continue;
    const std::string& sprite = take->second.get_obj;
    const std::string thing = sprite.substr(sprite.find('_', sprite.find('_') + 1));  // "_<item>"
    for (const Reference& name : row.names) {
      if (name.name.starts_with(room_pictures) && name.name.ends_with(thing) && rows_naming[name.name] == 1 &&
          DrawnAtLoad(level, name.name))
        AddUnique(content.drawn_before_shown,
                  Line(content.place, row.row,
                       "its room's picture " + name.name + " is drawn before " +
                           shown.at(take->second.get_obj) + " shows " + take->second.get_obj));
    }
  }
}

}  // namespace

PlaceContent ReadPlace(const Context& level, const std::string& place, const std::string& module_path,
                       const Names& load_problems) {
  PlaceContent content{.place = place};
  Names others;
  for (const std::string& problem : load_problems) {
    if (problem.starts_with(place + ": ")) {
      content.findings.push_back(problem);
    } else {
      others.push_back(problem);
    }
  }
  // A row that names a missing object also binds its press to it, which the scene reports as well.
  for (const std::string& problem : others) {
    const std::string object =
        problem.starts_with(kMissingObject) ? problem.substr(kMissingObject.size()) : "";
    const bool said =
        !object.empty() && std::ranges::any_of(content.findings, [&object](const std::string& line) {
          return line.ends_with(": no object " + object);
        });
    if (!said) content.findings.push_back(Line(place, "load", problem));
  }
  for (const DeclaredRow& row : level.game.declared_rows) {
    if (row.place != place) continue;
    content.rows.push_back(row);
    for (const Reference& name : row.names) {
      const Obj object = level.scene[name.name];
      if (name.kind == Ref::kOpened && object.Visible() && object.Active() && object.Input())
        content.open_at_start.insert(name.name);
      if (name.shows && name.place.empty() && DrawnAtLoad(level, name.name))
        AddUnique(content.drawn_before_shown,
                  Line(place, row.row, "shows " + name.name + ", drawn from the start"));
    }
  }
  for (const auto& [step, hint] : level.common_impl.hint) {
    if (IsStep(step)) content.steps[step] = hint;
  }
  ReadRoomPicturesOfShownTakes(level, content);
  if (place.starts_with("rm_") || place.starts_with("ho_")) content.steps["opn_" + GetObjectName(place)];

  PlaceReader reader(level, content, level.modules.Find(place));
  reader.ReadConventions();
  if (const SceneData* data = level.engine.Assets().FindScene(module_path)) {
    reader.ReadScene(*data);
    if (place.starts_with("rm_")) {
      reader.ReadRoomPictures(*data);
      reader.ReadPassages(*data);
    }
  }
  reader.ReadRows();
  reader.ReadOtherScenes(module_path);
  reader.ReadTakes();
  return content;
}

Findings CheckListed(const std::vector<PlaceContent>& places, const Names& walkthrough, const Names& played) {
  Findings findings;
  std::set<std::string> listed;
  for (const std::string& step : walkthrough) {
    if (!listed.insert(step).second) findings.push_back(Line(kWalkthrough, step, "listed twice"));
  }
  std::map<std::string, std::string> registered;
  for (const PlaceContent& place : places) {
    for (const auto& [step, hint] : place.steps) {
      registered.emplace(step, place.place);
      if (!listed.contains(step)) findings.push_back(Line(place.place, step, "not in the walkthrough"));
    }
  }
  // A small search inside a zone has no row of its own for its opening, which its first showing marks: the
  // place that registers its win registers that too.
  const auto opens_registered_search = [&registered](const std::string& step) {
    return step.starts_with("opn_") &&
           registered.contains("win_" + step.substr(std::string_view("opn_").size()));
  };
  for (const std::string& step : played) {
    if (!registered.contains(step) && !opens_registered_search(step))
      findings.push_back(Line(kWalkthrough, step, "no place registers it"));
  }
  for (const PlaceContent& place : places) {
    for (const DeclaredRow& row : place.rows) {
      for (const Reference& name : row.names) {
        if (name.kind == Ref::kStep && !listed.contains(name.name) && !registered.contains(name.name))
          AddUnique(findings, Line(place.place, row.row, "no step " + name.name));
      }
    }
  }
  return findings;
}

// A step that another step runs as it ends is saved on its own, so a quit between the two leaves the first
// done and the second not: a catch-up (the kit's for a `then`, a row's `follows`, a `CatchUp` with the
// first among its triggers) must run it when the player is back.
Findings CheckChainedCatchUps(const std::vector<PlaceContent>& places) {
  Findings findings;
  for (const PlaceContent& place : places) {
    const auto caught_up = [&place](const std::string& step, const std::string& after) {
      return std::ranges::any_of(place.rows, [&](const DeclaredRow& row) {
        return std::ranges::any_of(row.names, [&](const Reference& name) {
          return name.kind == Ref::kAction && name.name == step &&
                 std::ranges::find(name.once, after) != name.once.end();
        });
      });
    };
    for (const DeclaredRow& row : place.rows) {
      if (!place.steps.contains(row.row)) continue;
      for (const Reference& name : row.names) {
        // A take, a use or a conversation waits for the player's press where it lies.
        if (name.kind != Ref::kAction || name.name == row.row || !name.once.empty() ||
            !name.name.starts_with("clk_") || !place.steps.contains(name.name) ||
            caught_up(name.name, row.row))
          continue;
        AddUnique(findings, Line(place.place, row.row, "runs " + name.name + ", which nothing catches up"));
      }
    }
  }
  return findings;
}

}  // namespace sb::content
