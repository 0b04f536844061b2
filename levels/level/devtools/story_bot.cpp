#include "levels/level/devtools/story_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/script/hidden_object_scene.h"
#include "game/script/puzzle_tools.h"
#include "levels/level/ho_unusuallock3/ring_lock.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"
#include "levels/levelext/mg_attackext/route_rules.h"
#include "levels/levelext/mg_embroideryext/stitch_rules.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "levels/levelext/rm_caveext/mosaic_puzzle.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"

namespace sb {
namespace {

enum class Panel { kNone, kPictures, kWords };

// A step that the bot completes by calling what the solved puzzle would.
struct Shortcut {
  std::string step;
  std::string place;
  Panel panel = Panel::kNone;        // The one to hide first.
  std::vector<std::string> actions;  // By default the step's own.
  std::string label;                 // By default the step.
};

std::vector<Shortcut> Shortcuts() {
  return {
      {"win_decoratedchristmastree1", "rm_toystoreyard1", Panel::kPictures},
      {"win_draingrating1", "rm_mainstreet1"},
      {"win_hotwater1", "mg_hotwater1", Panel::kNone, {"Win"}},
      {"clk_showcase1int", "rm_toystoreyard1"},
      {"win_toycar1", "rm_mainstreet1", Panel::kWords},
      {"clk_lockeddoor1int", "rm_mainstreet1"},
      {"clk_sewingmachine2int", "rm_tailorshop2"},
      {"clk_greencabinet2int", "rm_tailorshop2"},
      {"clk_parkgate2int", "rm_townsquare2"},
      {"clk_kioskdoor2int", "rm_townpark2"},
      {"win_intercomlock3", "mg_intercomlock3", Panel::kNone, {"Win"}},
      {"clk_flowerbed3int", "rm_outsideentrance3"},
      {"win_bedsidetable3", "rm_samsbedroom3"},
      {"win_stand3", "rm_reception3", Panel::kPictures},
      {"win_widewindowsill3", "rm_kitchen3", Panel::kPictures},
      // The use alone: the bot then plays the hidden-object scene that it opens, like any other.
      {"use_bigcircle", "rm_jacobshouse3"},
      // Outside the cats' town park.
      {"win_mhowallpictureext", "rm_outsideparkext", Panel::kPictures},
      {"clk_brickwallintext", "rm_outsideparkext"},
  };
}

constexpr char kPaintingStep[] = "clk_showcase1int";
constexpr char kRubbingStep[] = "clk_flowerbed3int";
constexpr char kPen[] = "obj_flowerbed3_pen_root";
constexpr char kPaper[] = "obj_flowerbed3_paper_zone";
constexpr float kStroke = 30;  // How far each call moves the held pen along the sheet, to and fro.

// The ring lock on the chest in Jacob's garage, played as a player: hold a ring until a piece takes input.
constexpr char kRingsStep[] = "win_unusuallock3";
constexpr char kRingsWord[] = "unusuallock3";
constexpr char kRingsTimer[] = "tmr_bot_unusuallock3_rings";
constexpr float kRingsPoll = 0.03f;  // As often as a ring turns.
// Each hold ends within one of the bot's steps, which would let go of a button still held.
constexpr int kMostRingPolls = 30;

std::string RingPiece(const std::string& task) { return std::string("spr_") + kRingsWord + "_" + task; }
std::string Ring(int ring) { return std::string("spr_") + kRingsWord + "_circle" + std::to_string(ring); }
constexpr char kFaxGlassStep[] = "win_startfax3";
constexpr char kFaxWall[] = "obj_startfax3_background_root";
// Each slider runs its range while the wall moves its span.
constexpr Vec2 kFaxSliderRange = {680, 400};
constexpr Vec2 kFaxWallSpan = {1356, 768};
// The fireflies on the tailor's sewing machine: two to each lamp, 1 and 2 to the first.
constexpr char kFirefliesStep[] = "win_sewingmachineext";
constexpr char kFirefliesOverlay[] = "obj_sewingmachineext_win_sewingmachineext_zoom";
constexpr int kFireflies = 8;
constexpr char kBrush[] = "obj_showcase1_brush_drag";
// The sliding mosaic in Grisello's cave, slid tile by tile along a shortest way to the picture whole.
constexpr char kMosaicStep[] = "win_mosaicext";
constexpr char kPatchPrefix[] = "spr_showcase1_";

// A point of the patch where the brush's tip touches none of those before it, which would take the stroke.
std::optional<Vec2> PointOnPatch(const Scene& scene, int patch) {
  constexpr float kSampleStep = 4;
  const Rect tip = scene["obj_showcase1_brush_tip"].BoundsIn();
  const float reach = std::max(tip.w, tip.h);
  const std::vector<Vec2> around = {
      {0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}};
  const auto is_on = [&](int number, Vec2 point) {
    return scene[kPatchPrefix + std::to_string(number)].ContainsPoint(point);
  };
  const auto is_clear = [&](Vec2 point) {
    for (int earlier = 1; earlier < patch; ++earlier) {
      if (std::ranges::any_of(around, [&](Vec2 offset) { return is_on(earlier, point + offset); }))
        return false;
    }
    return is_on(patch, point);
  };

  const Rect area = scene[kPatchPrefix + std::to_string(patch)].BoundsIn();
  std::vector<Vec2> points;
  for (float y = area.y; y < area.y + area.h; y += kSampleStep) {
    for (float x = area.x; x < area.x + area.w; x += kSampleStep) {
      if (is_clear({x, y})) points.emplace_back(x, y);
    }
  }
  return points.empty() ? std::nullopt : std::optional(points[points.size() / 2]);
}

// The angels on the chest at Juscelina's, turned part by part as the sampler shows them.
constexpr char kAngelsStep[] = "win_rockingchairext";
constexpr float kAngelStep = 0.392699f;  // A sixteenth of a turn, which each position leans by.
constexpr std::array<const char*, AngelRules::kPartsPerAngel> kAngelParts = {"l", "r", "skirt"};

std::string AngelPart(int part) {
  return "obj_rockingchairext_angel" + std::to_string(part / AngelRules::kPartsPerAngel + 1) + "_" +
         kAngelParts.at(part % AngelRules::kPartsPerAngel);
}

// Every move of a mini-game saves its board, so the saved one is what stands once the game has settled.
// One that cannot be read is the one the game starts afresh with; the game itself warns of it.
template <PuzzleRules Rules>
typename Rules::Board SavedBoard(const Context& context, const std::string& step) {
  return LoadBoard(ReadPuzzleState(context, step), Rules::IsValid, DefaultBoard<Rules>());
}

// The balance riddle on the mayor's mantelpiece: two figures pressed change pans.
constexpr char kRiddleStep[] = "win_ancientriddleext";
constexpr float kLitAlpha = 0.5f;  // A figure's light past half way shows it pressed.

std::string RiddleFigure(int figure) { return "obj_ancientriddleext_figure" + std::to_string(figure); }
std::string RiddleLight(int figure) { return "spr_ancientriddleext_figure" + std::to_string(figure) + "_l"; }

// The lock on the park's gates: its colour buttons, its balls and its key are played here, its plain finds
// as those of any search.
constexpr char kLockStep[] = "win_sophisticatedlockext";
constexpr char kLockWord[] = "sophisticatedlockext";
constexpr char kLockKey[] = "spr_sophisticatedlockext_opn_arrow_key";
constexpr char kLockKeyhole[] = "obj_sophisticatedlockext_opn_arrow_drop";
constexpr char kLockColours[] = "fff";
constexpr char kLockBalls[] = "lll";

std::string LockObject(const std::string& part) { return std::string("obj_") + kLockWord + "_" + part; }
std::string LockSprite(const std::string& part) { return std::string("spr_") + kLockWord + "_" + part; }
std::string LockButton(int number) { return LockObject("unmark_fff" + std::to_string(number)); }
std::string LockBall(int number) { return LockObject("unmark_lll" + std::to_string(number)); }
std::string LockArrow(int number) { return LockObject("opn_arrow_" + std::to_string(number)); }
bool IsBallChosen(const Scene& scene, int ball) {
  return scene[LockSprite("unmark_lll" + std::to_string(ball) + "_button_add")].Alpha() > 0;
}
bool IsArrowLit(const Scene& scene, int arrow) {
  return scene[LockSprite("opn_arrow_" + std::to_string(arrow))].Alpha() > kLitAlpha;
}

// The swim through the park's ditch, zone by zone.
constexpr char kSwimStep[] = "win_attackext";
std::string SwimArrow(int arrow) { return "spr_attackext_arrow_" + std::to_string(arrow); }

// The embroidery in Juscelina's sewing box: the needle dips into a spool for its thread, then stitches.
constexpr char kStitchStep[] = "win_embroideryext";
constexpr char kNeedle[] = "obj_embroideryext_brush_drag";
constexpr char kNeedleTip[] = "obj_embroideryext_brush_tip";
std::string StitchPatch(int patch) { return "spr_embroideryext_" + std::to_string(patch); }
std::string Spool(int thread) { return "spr_embroideryext_paint_" + std::to_string(thread); }
std::string ThreadOnNeedle(int thread) { return "spr_embroideryext_color_" + std::to_string(thread); }

// A point of the object's own shape, near the middle of it.
std::optional<Vec2> PointOn(const Scene& scene, const std::string& name) {
  constexpr float kSampleStep = 4;
  const Obj object = scene[name];
  const Rect area = object.BoundsIn();
  std::vector<Vec2> points;
  for (float y = area.y; y < area.y + area.h; y += kSampleStep) {
    for (float x = area.x; x < area.x + area.w; x += kSampleStep) {
      if (object.ContainsPoint({x, y})) points.emplace_back(x, y);
    }
  }
  return points.empty() ? std::nullopt : std::optional(points[points.size() / 2]);
}

// The gifts under the spruce in the park, round by round: boxes, bows, labels.
constexpr char kGiftsStep[] = "win_placinggiftsext";
constexpr std::array<const char*, GiftRules::kPhases> kGiftKinds = {"box", "bow", "label"};
std::string GiftPiece(int phase, int number) {
  return std::string("spr_placinggiftsext_") + kGiftKinds.at(phase - 1) + "_" + std::to_string(number);
}
std::string GiftSpot(int number) { return "gfx_placinggiftsext_zone_" + std::to_string(number); }

}  // namespace

void StoryBot::Init(BotController& botcontroller) {
  for (Shortcut shortcut : Shortcuts()) {
    if (shortcut.actions.empty()) shortcut.actions = {shortcut.step};
    if (shortcut.label.empty()) shortcut.label = shortcut.step;
    botcontroller.AddActionHandler(shortcut.step, [this, shortcut] {
      engine.log.Trace("AddActionHandler " + shortcut.label + "!");
      if (shortcut.panel == Panel::kPictures) interface.ItemPanelHide();
      if (shortcut.panel == Panel::kWords) interface.TaskPanelHide();
      for (const std::string& action : shortcut.actions) {
        if (Module* place = modules.Find(shortcut.place)) place->RunAction(action);
      }
      return true;
    });
  }
  botcontroller.AddSolver(kPaintingStep,
                          [this, &botcontroller] { return Paint(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kRubbingStep, [this, &botcontroller] { return Rub(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kRingsStep,
                          [this, &botcontroller] { return TurnRings(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kFaxGlassStep,
                          [this, &botcontroller] { return SearchFaxGlass(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kMosaicStep,
                          [this, &botcontroller] { return SlideMosaic(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kFirefliesStep,
                          [this, &botcontroller] { return CarryFirefly(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kRiddleStep,
                          [this, &botcontroller] { return SwapFigures(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kLockStep, [this, &botcontroller] { return OpenLock(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kSwimStep, [this, &botcontroller] { return Swim(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kStitchStep, [this, &botcontroller] { return Stitch(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kGiftsStep,
                          [this, &botcontroller] { return PlaceGift(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kAngelsStep,
                          [this, &botcontroller] { return TurnAngels(botcontroller.CurrentRun()); });
}

// A press on the first part that does not stand as it should; a part still turning counts as where it goes.
bool StoryBot::TurnAngels(BotRun& bot) {
  for (int part = 0; part < AngelRules::kParts; ++part) {
    const Obj piece = scene[AngelPart(part)];
    if (piece.IsAnimating(Prop::kAng)) return true;
    if (std::lround(piece.Angle() / kAngelStep) == AngelRules::kSolved.at(part)) continue;
    return bot.clicks.BotTryObjClick(AngelPart(part) + "_zone");
  }
  return false;
}

// The first task still to find: its piece is clicked once it takes input, else the ring whose turn brings
// the two rings' difference round to the task's is held for a while.
bool StoryBot::TurnRings(BotRun& bot) {
  if (holding_ring_) return true;
  for (const RingLock::Connection& connection : RingLock::Connections()) {
    if (cmn.IsFindedTask(kRingsWord, connection.task)) continue;
    if (scene[RingPiece(connection.task)].Input()) {
      const std::optional<Vec2> point = engine.GetInput().FindHitPoint(RingPiece(connection.task));
      if (point) bot.clicks.ClickAt(*point);
      return point.has_value();
    }
    if (connection.first == 0) return false;
    const auto angle = [this](int ring) { return static_cast<double>(scene[Ring(ring)].Angle()); };
    const double difference = angle(connection.first) - angle(connection.second);
    const int ring = difference > connection.difference ? connection.second : connection.first;
    const std::optional<Vec2> point = engine.GetInput().FindHitPoint(Ring(ring));
    if (!point) return false;
    holding_ring_ = true;
    engine.GetInput().Press(*point);
    HoldRing(connection.task, *point, kMostRingPolls);
    return true;
  }
  return false;
}

void StoryBot::HoldRing(const std::string& task, Vec2 point, int polls_left) {
  if (scene[RingPiece(task)].Input() || polls_left == 0) {
    engine.GetInput().Release(point);
    holding_ring_ = false;
    return;
  }
  ld.StartTimer(kRingsTimer, kRingsPoll,
                [this, task, point, polls_left] { HoldRing(task, point, polls_left - 1); });
}

bool StoryBot::Paint(BotRun& bot) {
  const std::vector<HoHintTarget> targets = bot.hints.Peek(kPaintingStep);
  if (targets.size() != 2) return false;
  const HoHintTarget& pot = targets[0];
  const int patch = targets[1].obj_name.back() - '0';
  const bool is_loaded = scene[std::string("spr_showcase1_color_") + pot.obj_name.back()].Alpha() == 1;
  const std::optional<Vec2> spot = is_loaded ? PointOnPatch(scene, patch) : pot.pos;
  if (!spot) return false;

  if (engine.GetInput().Dragged() == kBrush) {
    bot.clicks.ClickAt(*spot);
  } else if (const std::optional<Vec2> brush = bot.clicks.Reach(kBrush)) {
    bot.items.DragAsPlayer(*brush, *spot);
  }
  return true;
}

// The paper takes input only while the pen is held.
bool StoryBot::Rub(BotRun& bot) {
  if (!scene[kPaper].Input()) {
    const std::optional<Vec2> pen = bot.clicks.Reach(kPen);
    if (pen) bot.clicks.ClickAt(*pen);
    return pen.has_value();
  }
  const Vec2 middle = scene[kPaper].BoundsIn().Centre();
  rubbing_right_ = !rubbing_right_;
  engine.GetInput().Move(middle + Vec2{rubbing_right_ ? kStroke : -kStroke, 0});
  return true;
}

// The first thing still on the wall: pressed once it lies under its outline, else one slider is dragged by
// the pointer so far that it does.
bool StoryBot::SearchFaxGlass(BotRun& bot) {
  for (const char* task : kTaskKeys) {
    const std::string thing = std::string("spr_startfax3_") + task;
    const Obj counterpart = scene[thing + "_tr"];
    if (!scene[thing].Exists() || !counterpart.Visible()) continue;
    if (scene[thing].Input()) return bot.clicks.BotTryObjClick(thing);
    const Vec2 wall = scene[kFaxWall].Pos();
    const Vec2 wanted = scene[thing].Pos() - counterpart.Pos();
    const Vec2 shift = {(wanted.x - wall.x) * kFaxSliderRange.x / kFaxWallSpan.x,
                        (wanted.y - wall.y) * kFaxSliderRange.y / kFaxWallSpan.y};
    const bool across = std::abs(wanted.x - wall.x) >= 1;
    const Obj knob = scene[across ? "spr_startfax3_slider_1" : "spr_startfax3_slider_2"];
    const Vec2 from = knob.PosIn();
    bot.items.DragAsPlayer(from, from + (across ? Vec2{shift.x, 0} : Vec2{0, shift.y}));
    return true;
  }
  return false;
}

// Until the puzzle is open the bot opens it as any click place; then the first firefly that is not in
// its lamp is dragged there.
bool StoryBot::CarryFirefly(BotRun& bot) {
  if (!scene[kFirefliesOverlay].Input()) return false;
  for (int firefly = 1; firefly <= kFireflies; ++firefly) {
    const std::string lamp = "obj_sewingmachineext_win_check_" + std::to_string((firefly + 1) / 2);
    if (scene["anm_sewingmachineext_static_bug_" + std::to_string(firefly)].Parent() == lamp) continue;
    const std::optional<Vec2> from =
        bot.clicks.Reach("spr_sewingmachineext_bug" + std::to_string(firefly) + "_ass");
    if (!from) return false;
    bot.items.DragAsPlayer(*from, scene[lamp].BoundsIn().Centre());
    return true;
  }
  return false;
}

// Each call presses the next tile once the last slide has ended and the tiles are within reach.
bool StoryBot::SlideMosaic(BotRun& bot) {
  const std::optional<int> tile = MosaicRules::NextSlide(MosaicPuzzle::Shown(scene));
  return tile && bot.clicks.BotTryObjClick(MosaicPuzzle::Tile(*tile));
}

// A figure already pressed, by the player or the last call, is swapped on from.
bool StoryBot::SwapFigures(BotRun& bot) {
  using Rules = BalanceRules;
  const Rules::Board board = SavedBoard<Rules>(*this, kRiddleStep);
  if (Rules::IsSolved(board)) return true;  // The maze is opening.
  std::vector<int> held;
  for (int figure = 1; figure <= Rules::kFigures; ++figure) {
    if (scene[RiddleLight(figure)].Alpha() > kLitAlpha) held.push_back(figure);
  }
  if (held.size() > 1) return true;  // A swap is under way.
  const std::optional<Rules::Move> swap = Rules::NextSwap(board, held.empty() ? 0 : held.front());
  if (!swap) return false;
  return bot.clicks.BotTryObjClick(RiddleFigure(held.empty() ? swap->first : swap->second));
}

// The three locks in the order that they come free: the buttons, pressed as the strip orders them, open
// the plate and the balls, each swapped into the cup of its pips, the cap; what each frees is carried to its
// place, and the key, once it comes, into the keyhole and then from arrow to arrow of each gem. False when
// none of them has a move, and the finds are next.
bool StoryBot::OpenLock(BotRun& bot) {
  using Lock = SophisticatedLock;
  const ProgressEntry* win = cmn.FindEntry(kLockStep);
  if (!win || win->state.IsNothing()) return false;
  const SavedValue& boards = win->state;
  const auto free_piece = [&](const std::string& task) {
    const std::optional<Vec2> piece = bot.clicks.Reach(LockSprite(task + "_mark"));
    if (!piece) return false;
    bot.items.DragAsPlayer(*piece,
                           scene["gfx_" + std::string(kLockWord) + "_unmark_" + task].BoundsIn().Centre());
    return true;
  };

  if (!boards[kLockColours]["win"].Flag()) {
    int pressed = 0;
    for (int number = 1; number <= Lock::kButtons; ++number)
      pressed += scene[LockButton(number)].Input() ? 0 : 1;
    for (int number = 1; number <= Lock::kButtons; ++number) {
      if (Lock::kColourOrder.at(number - 1) == pressed + 1)
        return bot.clicks.BotTryObjClick(LockButton(number));
    }
    return false;
  }
  if (!cmn.IsUnmarkedTask(kLockWord, kLockColours)) return free_piece(kLockColours);

  if (!boards[kLockBalls]["win"].Flag()) {
    std::vector<int> slots;
    for (const SavedValue& slot : boards[kLockBalls]["state"].Items())
      slots.push_back(static_cast<int>(slot.Number()));
    if (slots.size() != Lock::kButtons) return false;
    for (int ball = 1; ball <= Lock::kButtons; ++ball) {
      const int target = Lock::kBallTargets.at(ball - 1);
      if (slots.at(ball - 1) == target) continue;
      const int other = static_cast<int>(std::ranges::find(slots, target) - slots.begin()) + 1;
      int press = ball;
      for (int chosen = 1; chosen <= Lock::kButtons; ++chosen) {
        // A ball chosen for no use is let go of by a second press.
        if (!IsBallChosen(scene, chosen)) continue;
        press = chosen == ball ? other : chosen == other ? ball : chosen;
      }
      return bot.clicks.BotTryObjClick(LockBall(press));
    }
    return false;
  }
  if (!cmn.IsUnmarkedTask(kLockWord, kLockBalls)) return free_piece(kLockBalls);

  if (!win->extra["dropkey"].Flag()) {
    if (!scene[kLockKey].Exists() || !scene[kLockKey].Input()) return false;
    const std::optional<Vec2> key = bot.clicks.Reach(kLockKey);
    if (!key) return false;
    bot.items.DragAsPlayer(*key, scene[kLockKeyhole].BoundsIn().Centre());
    return true;
  }
  // The key stands on a lit arrow of a gem still dark, or in the middle; it goes on to that arrow's
  // partner, or to the first arrow of the first dark gem.
  std::optional<std::array<int, 2>> next;
  for (const std::array<int, 2>& pair : Lock::kArrowPairs) {
    const bool first = IsArrowLit(scene, pair[0]);
    const bool second = IsArrowLit(scene, pair[1]);
    if (first && second) continue;
    if (first != second) return bot.clicks.BotTryObjClick(LockArrow(first ? pair[1] : pair[0]));
    if (!next) next = pair;
  }
  return next && bot.clicks.BotTryObjClick(LockArrow((*next)[0]));
}

// The arrow whose way leads on to the next zone of the route.
bool StoryBot::Swim(BotRun& bot) {
  using Rules = RouteRules;
  const Rules::Board zone = SavedBoard<Rules>(*this, kSwimStep);
  if (Rules::IsSolved(zone)) return true;  // The win is under way.
  for (int arrow = 1; arrow <= Rules::kArrows; ++arrow) {
    if (Rules::Next(zone, arrow) == zone + 1) return bot.clicks.BotTryObjClick(SwimArrow(arrow));
  }
  return false;
}

// The first patch still bare of the needle's thread is stitched; with none, the needle goes to the spool of
// the first bare patch. The needle's tip is what counts: the pointer keeps to the tip's offset from it.
bool StoryBot::Stitch(BotRun& bot) {
  using Rules = StitchRules;
  const Rules::Board board = SavedBoard<Rules>(*this, kStitchStep);
  if (Rules::IsSolved(board)) return true;
  int thread = 0;
  for (int spool = 1; spool <= Rules::kThreads; ++spool) {
    if (scene[ThreadOnNeedle(spool)].Alpha() > kLitAlpha) thread = spool;
  }
  std::optional<int> bare;
  for (int patch = 1; patch <= Rules::kPatches; ++patch) {
    if (board.at(patch - 1) == 0) continue;
    if (!bare || Rules::kPatchThreads.at(patch - 1) == thread) bare = patch;
    if (Rules::kPatchThreads.at(patch - 1) == thread) break;
  }
  if (!bare) return false;
  const std::optional<Vec2> spot =
      Rules::kPatchThreads.at(*bare - 1) == thread
          ? PointOn(scene, StitchPatch(*bare))
          : std::optional(scene[Spool(Rules::kPatchThreads.at(*bare - 1))].BoundsIn().Centre());
  if (!spot) return false;
  const Vec2 tip = scene[kNeedleTip].PosIn();
  if (engine.GetInput().Dragged() == kNeedle) {
    bot.clicks.ClickAt(*spot + (engine.GetInput().Pointer() - tip));
    return true;
  }
  const std::optional<Vec2> grip = bot.clicks.Reach(kNeedle);
  if (!grip) return false;
  bot.items.DragAsPlayer(*grip, *spot + (*grip - tip));
  return true;
}

// The first loose piece of the round is carried onto the spot of its number, its middle over the spot's.
bool StoryBot::PlaceGift(BotRun& bot) {
  using Rules = GiftRules;
  const Rules::Board board = SavedBoard<Rules>(*this, kGiftsStep);
  if (Rules::IsSolved(board)) return true;
  for (int number = 1; number <= Rules::kPieces; ++number) {
    if (board.placed.at(number - 1) == 1) continue;
    const std::string piece = GiftPiece(board.phase, number);
    const std::optional<Vec2> grip = bot.clicks.Reach(piece);
    if (!grip) return false;
    const Vec2 middle = scene[piece].BoundsIn().Centre();
    bot.items.DragAsPlayer(*grip, scene[GiftSpot(number)].BoundsIn().Centre() + (*grip - middle));
    return true;
  }
  return false;
}

}  // namespace sb
