#include "levels/levelext/devtools/bonus_bot.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/script/puzzle_tools.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock_ext.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"
#include "levels/levelext/mg_attackext/route_rules.h"
#include "levels/levelext/mg_embroideryext/stitch_rules.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "levels/levelext/rm_caveext/mosaic_puzzle.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"

namespace sb {
namespace {

// The fireflies on the tailor's sewing machine: two to each lamp, 1 and 2 to the first.
constexpr char kFirefliesStep[] = "win_sewingmachineext";
constexpr char kFirefliesOverlay[] = "obj_sewingmachineext_win_sewingmachineext_zoom";
constexpr int kFireflies = 8;

// The sliding mosaic in Grisello's cave, slid tile by tile along a shortest way to the picture whole.
constexpr char kMosaicStep[] = "win_mosaicext";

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
constexpr float kLitAlpha = 0.5f;  // A light or a thread faded past half way in shows it on.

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

void BonusBot::Teach(BotController& botcontroller) {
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
bool BonusBot::TurnAngels(BotRun& bot) {
  for (int part = 0; part < AngelRules::kParts; ++part) {
    const Obj piece = scene[AngelPart(part)];
    if (piece.IsAnimating(Prop::kAng)) return true;
    if (std::lround(piece.Angle() / kAngelStep) == AngelRules::kSolved.at(part)) continue;
    return bot.clicks.BotTryObjClick(AngelPart(part) + "_zone");
  }
  return false;
}

// Until the puzzle is open the bot opens it as any click place; then the first firefly that is not in
// its lamp is dragged there.
bool BonusBot::CarryFirefly(BotRun& bot) {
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
bool BonusBot::SlideMosaic(BotRun& bot) {
  const std::optional<int> tile = MosaicRules::NextSlide(MosaicPuzzle::Shown(scene));
  return tile && bot.clicks.BotTryObjClick(MosaicPuzzle::Tile(*tile));
}

// A figure already pressed, by the player or the last call, is swapped on from.
bool BonusBot::SwapFigures(BotRun& bot) {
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
bool BonusBot::OpenLock(BotRun& bot) {
  using Lock = SophisticatedLockExt;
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
bool BonusBot::Swim(BotRun& bot) {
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
bool BonusBot::Stitch(BotRun& bot) {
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
bool BonusBot::PlaceGift(BotRun& bot) {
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
