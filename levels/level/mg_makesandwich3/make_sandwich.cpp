/*
 * Runs the sandwich counter: drops and presses become recipe moves, and the board of done steps
 * decides what the counter shows. A dropped piece or the knife reaches PlayMove only when it
 * overlaps a place and Rules::StepOf finds a step for the move; otherwise Refuse answers. ShowMove
 * finds the step that the new board has gained, plays its look and ends in Show. Show rebuilds the
 * counter from the board alone, so Build, a finished move and ShowBoard can share it.
 */
#include "levels/level/mg_makesandwich3/make_sandwich.h"

#include <array>
#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/puzzle_tools.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

using Rules = RecipeRules;
using Step = Rules::Step;
using Move = Rules::Move;

constexpr char kKnife[] = "obj_makesandwich3_knife";
constexpr char kButter[] = "spr_makesandwich3_butter";
constexpr char kBasil[] = "spr_makesandwich3_basil";
constexpr char kCheese[] = "spr_makesandwich3_cheese";
constexpr char kHam[] = "spr_makesandwich3_ham";
constexpr char kSideSlice[] = "spr_makesandwich3_breadcut1";
constexpr char kBlack[] = "spr_makesandwich3_black";
constexpr char kMixerPress[] = "obj_makesandwich3_clk_mixer";
constexpr char kBasilButterPress[] = "obj_makesandwich3_clk_mixerbutter";
constexpr char kColdSandwiches[] = "spr_makesandwich3_coldsandwiches";

constexpr Vec2 kSliceCut = {917, 537};
constexpr Vec2 kSliceAside = {945, 351};
constexpr float kShadowTime = 0.15f;
constexpr float kLayTime = 0.3f;
constexpr float kFlightTime = 0.3f;
constexpr float kFadeTime = 0.3f;

std::string Place(const std::string& word) { return "obj_makesandwich3_" + word; }

// The knife's places, in the order in which a drop tries them.
struct KnifePlace {
  // The tail of an object name, which Place completes: "use_knifeham" becomes
  // "obj_makesandwich3_use_knifeham".
  const char* place;
  Move move;
};
constexpr std::array<KnifePlace, 6> kKnifePlaces = {{{"use_knifeham", Move::kCutHam},
                                                     {"use_knifecheese", Move::kCutCheese},
                                                     {"use_knifebread", Move::kCutLoaf},
                                                     {"use_knifebreadcut", Move::kCutSlice},
                                                     {"use_knifebutter", Move::kSpreadButter},
                                                     {"use_knifesandwich", Move::kCutSandwich}}};

// What an accepted step shows: a clip on an animation with its sound, or a layer fading in.
struct StepLook {
  const char* animation;
  const char* clip;
  const char* sound;
  // A name here makes ShowMove fade the layer in and ignore the animation and clip; empty means
  // the clip is played.
  const char* layer = "";
};

// Steps from kKnifeHam2 on are moved back by kSandwichSteps, so both sandwiches share one set of
// cases. A case asks for second only where the second sandwich has a clip of its own.
StepLook LookOf(Step step) {
  const Step first = step >= Rules::kKnifeHam2 ? static_cast<Step>(step - Rules::kSandwichSteps) : step;
  const bool second = step != first;
  switch (first) {
    case Rules::kUseButter:
      return {"anm_makesandwich3_mixer", "use_oil", "aud_use_oil_mg_makesandwich3"};
    case Rules::kUseBasil:
      return {"anm_makesandwich3_mixer", "use_basil", "aud_use_basil_mg_makesandwich3"};
    case Rules::kClkMixer:
      return {"anm_makesandwich3_mixer", "clk_blender", "aud_clk_blander_mg_makesandwich3"};
    case Rules::kClkMixerButter:
      return {"anm_makesandwich3_basilbutter", "use_oil_basil", "aud_use_oil_basil_mg_makesandwich3"};
    case Rules::kKnifeHam1:
      return {"anm_makesandwich3_ham", "cut_ham", "aud_cut_ham_mg_makesandwich3"};
    case Rules::kKnifeCheese1:
      return {"anm_makesandwich3_cheese", "cut_cheese", "aud_cut_cheese_mg_makesandwich3"};
    case Rules::kKnifeBread1:
      return second ? StepLook{"anm_makesandwich3_bread", "cut_bread2", "aud_cut_bread2_mg_makesandwich3"}
                    : StepLook{"anm_makesandwich3_bread", "cut_bread1", "aud_cut_bread1_mg_makesandwich3"};
    case Rules::kKnifeBread2:
      return {"anm_makesandwich3_bread", "cut_bread2", "aud_cut_bread2_mg_makesandwich3"};
    case Rules::kKnifeBreadCut1:
    case Rules::kKnifeBreadCut2:
      return {"anm_makesandwich3_bread", "cut_bread_part", "aud_cutbread_part_mg_makesandwich3"};
    case Rules::kKnifeButter1:
      // Has no sound, so the empty string goes on to AnimPlay.
      return {"anm_makesandwich3_basilbutter", "cut_oil", ""};
    case Rules::kCheese1:
      return {"", "", "aud_see_onepart_mg_makesandwich3", "spr_makesandwich3_cheese1"};
    case Rules::kHam1:
      return {"", "", "aud_see_onepart_mg_makesandwich3", "spr_makesandwich3_ham1"};
    case Rules::kBread1:
      return {"", "", "aud_see_onepart_mg_makesandwich3", "spr_makesandwich3_breadcut3"};
    case Rules::kKnifeSandwich1:
      return second ? StepLook{"anm_makesandwich3_sandwich2", "get_sandwich2",
                               "aud_get_sandwich2_mg_makesandwich3"}
                    : StepLook{"anm_makesandwich3_sandwich1", "get_sandwich1",
                               "aud_get_sandwich1_mg_makesandwich3"};
    default:
      return {"", "", ""};
  }
}

// The steps before kKnifeHam1 belong to the mixer. From there on, a step that fades in a layer is
// a piece being laid, and the rest are cuts or the spreading of butter.
bool IsKnifeStep(Step step) { return step >= Rules::kKnifeHam1 && LookOf(step).layer[0] == '\0'; }

// Compares the boards in step order and returns the first step gained. It can tell ShowMove about
// one step only, so a move that added two would have just the lower one played.
std::optional<Step> NewStep(const Rules::Board& from, const Rules::Board& to) {
  for (int index = 0; index < Rules::kSteps; ++index) {
    if (!from.done[index] && to.done[index]) return static_cast<Step>(index);
  }
  return std::nullopt;
}

}  // namespace

void MakeSandwich::Init() {
  using namespace steps;
  // Show is written with its namespace here because the class has a Show of its own, which would
  // be found first.
  const Section counter = Define({.owner = "kitchen3",
                                  .ambience = "aud_kitchen3_env",
                                  .enables = {kColdSandwiches},
                                  .logic = {steps::Show("anm_makesandwich3_tray")}});
  // Taking the item also hides both cut sandwiches, which Show had left at full alpha.
  counter.Take({.item = "coldsandwiches",
                .energy = Energy::kNone,
                .begin = {Hide("anm_makesandwich3_sandwich1"), Hide("anm_makesandwich3_sandwich2")}});
  // The sandwiches taken, the kitchen's stand has no more to make: its gate goes, on the next entry.
  Section::OfRoom(*this, *this, "kitchen3")
      .React({.step = "get_coldsandwiches", .end = {CloseOwnersGate(OwnersGate())}});
}

// Binds the input first and then lays out the counter, so Show has the last word on what takes
// input when the board is already part done.
void MakeSandwich::Build() {
  BindPiece(kButter, [this] { DropOnto(kButter, Place("use_butter"), Move::kButterIntoMixer); });
  BindPiece(kBasil, [this] { DropOnto(kBasil, Place("use_basil"), Move::kBasilIntoMixer); });
  BindPiece(kCheese, [this] { DropOnto(kCheese, Place("use_cheese1"), Move::kLayCheese); });
  BindPiece(kHam, [this] { DropOnto(kHam, Place("use_ham1"), Move::kLayHam); });
  BindPiece(kSideSlice, [this] { DropOnto(kSideSlice, Place("use_bread1"), Move::kLayTop); });
  BindPiece(kKnife, [this] { DropKnife(); });
  // The prefix is needed because the member BindPiece hides the free function of the same name.
  // The mixer is pressed in place and is not carried.
  sb::BindPiece(*this, kMixerPress, [this] { PlayMove(Move::kRunMixer); });
  BindCursor(ld, scene[kBasilButterPress], CURSOR_GET).On(Event::kPress, [this] {
    PlayMove(Move::kTakeBasilButter);
  });
  Show(board_);
  ld.LogTrace("sandwiches", ToSaved(board_));
}

// For pieces that travel with the pointer; drop runs when the piece is let go and must either play
// a move or refuse the piece.
void MakeSandwich::BindPiece(const std::string& piece, Callback drop) {
  BindCursor(ld, scene[piece], CURSOR_GET);
  Carried(piece).Bind(std::move(drop));
}

// A piece keeps its depth in the hand. The knife's shadow is the counter's and stays where it is.
CarriedPiece MakeSandwich::Carried(const std::string& piece) const {
  return CarriedPiece(*this, piece,
                      {.shadow = piece == kKnife ? "" : ShadowOf(piece), .shadow_fade = kShadowTime});
}

void MakeSandwich::DropOnto(const std::string& piece, const std::string& place, Move move) {
  // Both tests are needed: the right place may be touched too early in the recipe, and an open
  // step may be tried in the wrong place.
  if (!scene[piece].Overlaps(place) || !Rules::StepOf(board_, move)) return Refuse(piece);
  PlayMove(move);
}

// A place that the knife touches but whose step is not open is passed over, so a later place under
// the same drop can still take it. The knife is refused only after the six have been tried.
void MakeSandwich::DropKnife() {
  for (const KnifePlace& place : kKnifePlaces) {
    if (scene[kKnife].Overlaps(Place(place.place)) && Rules::StepOf(board_, place.move))
      return PlayMove(place.move);
  }
  Refuse(kKnife);
}

void MakeSandwich::Refuse(const std::string& piece) {
  Carried(piece).Miss();
  ld.ShowBbt("makesandwich3_wrong");
}

// A step with a layer hides the dropped piece and fades the layer in; other steps play a clip.
// Both paths finish through the same end callback, which lays out the counter before it calls
// done.
void MakeSandwich::ShowMove(const Board& from, const Move& /*move*/, const Board& to, Callback done) {
  const std::optional<Step> step = NewStep(from, to);
  // With nothing gained there is nothing to play, but done must still be called or the move would
  // not end.
  if (!step) return Invoke(std::move(done));
  const StepLook look = LookOf(*step);
  const bool knife = IsKnifeStep(*step);
  // Hidden while the clip plays, and brought back in finish.
  if (knife) scene[kKnife].SetVisible(false);
  // What goes into the mixer leaves the table at once.
  if (*step == Rules::kUseButter) scene[kButter].SetVisible(false);
  if (*step == Rules::kUseBasil) scene[kBasil].SetVisible(false);
  // Runs after ShowMove has returned, so it keeps its own copies of the board and the step instead
  // of references. It is mutable because done is moved out of it.
  auto end = [this, to, knife, step = *step, done = std::move(done)]() mutable {
    auto finish = [this, to, knife, done = std::move(done)]() mutable {
      if (knife) scene[kKnife].SetVisible(true);
      Show(to);
      Invoke(std::move(done));
    };
    // These two cuts give the slice that is put aside as the top. The other slice of the sandwich
    // stays where it is as the base and needs no flight.
    const bool side_slice = step == Rules::kKnifeBreadCut1 || step == Rules::kKnifeBreadCut3;
    if (side_slice) return FlySideSlice(std::move(finish));
    finish();
  };
  if (look.layer[0] != '\0') {
    for (const std::string piece : {kCheese, kHam, kSideSlice}) {
      // The dropped piece is known by its overlap with the layer, so the move itself is not needed
      // here.
      if (scene[piece].Overlaps(look.layer)) scene[piece].SetVisible(false);
    }
    ld.SoundSfx(look.sound);
    // Starts from nothing, so that the fade runs the full way up to 1.
    scene[look.layer].SetAlpha(0);
    ld.Anim.Set(look.layer, {{Prop::kAlpha, 1}}, kLayTime, {.on_end = std::move(end)});
    return;
  }
  ld.AnimPlay(look.animation, look.clip, std::move(end), look.sound);
}

void MakeSandwich::FlySideSlice(Callback done) {
  const Obj slice = scene[kSideSlice];
  // Show may have left the slice hidden and inactive, so it is switched on again before it moves.
  // It goes from (917, 537) to (945, 351), the point where Show then keeps it, so it does not jump
  // when the flight ends.
  slice.SetVisible(true).SetActive(true).SetAlpha(1).SetPos(kSliceCut);
  slice.Animate(kPos, Tween(kSliceCut, kSliceAside, kFlightTime, Ease::kInOut), std::move(done));
}

// Lays the counter out from the board alone: what is cut, what lies where, which places take a piece.
void MakeSandwich::Show(const Board& board) {
  const int current = Rules::Sandwich(board);
  // Takes a step of the first sandwich and asks about the matching step of the current one, so the
  // lines below need no case for the second.
  const auto mine = [&board, current](Step first) { return board[Rules::Of(current, first)]; };
  // True while one of the two sandwiches has the first step and not yet the second.
  const auto either = [&board](Step has, Step not_yet) {
    // Looks at both sandwiches, whichever is current, unlike mine.
    for (const int sandwich : {1, 2}) {
      if (board[Rules::Of(sandwich, has)] && !board[Rules::Of(sandwich, not_yet)]) return true;
    }
    return false;
  };
  // Sets the whole state both ways, so nothing from an earlier layout survives a reset. The alpha
  // helper below changes only the picture and leaves input alone.
  const auto enable = [this](const std::string& object, bool on) {
    scene[object].SetVisible(on).SetActive(on).SetInput(on).SetAlpha(on ? 1 : 0);
  };
  const auto alpha = [this](const std::string& object, bool on) { scene[object].SetAlpha(on ? 1 : 0); };
  const bool finished = board[Rules::kKnifeSandwich2];

  for (const auto& [piece, step] : {std::pair{std::string(kButter), Rules::kUseButter},
                                    std::pair{std::string(kBasil), Rules::kUseBasil}}) {
    // The word after the last underscore links the names: "spr_makesandwich3_butter" gives
    // "butter", then "use_butter" and "spr_makesandwich3_mixer_butter".
    const std::string word = piece.substr(piece.rfind('_') + 1);
    enable(piece, !board[step]);
    enable(Place("use_" + word), !board[step]);
    alpha(ShadowOf(piece), !board[step]);
    // Seen in the mixer from the moment it goes in until the mixer has run.
    alpha("spr_makesandwich3_mixer_" + word, board[step] && !board[Rules::kClkMixer]);
  }
  // Takes a press only with both ingredients in, and only until it has run.
  scene[kMixerPress].SetInput(board[Rules::kUseButter] && board[Rules::kUseBasil] &&
                              !board[Rules::kClkMixer]);
  const bool in_mixer = board[Rules::kClkMixer] && !board[Rules::kClkMixerButter];
  alpha("spr_makesandwich3_mixer_basilbutter", in_mixer);
  enable(kBasilButterPress, in_mixer);
  // The bowl stays until the second sandwich is buttered, so one mix serves both.
  alpha("spr_makesandwich3_bowl_basilbutter", board[Rules::kClkMixerButter] && !board[Rules::kKnifeButter2]);

  // A cut slice waits on the board until it is laid.
  const bool cheese_waits = either(Rules::kKnifeCheese1, Rules::kCheese1);
  enable(kCheese, cheese_waits);
  alpha(ShadowOf(kCheese), cheese_waits);
  enable(Place("use_knifecheese"), !mine(Rules::kKnifeCheese1));
  const bool ham_waits = either(Rules::kKnifeHam1, Rules::kHam1);
  enable(kHam, ham_waits);
  alpha(ShadowOf(kHam), ham_waits);
  enable(Place("use_knifeham"), !mine(Rules::kKnifeHam1));

  // The loaf: a cut waits for its slice, and two cuts make a sandwich.
  const bool cut_waits = (mine(Rules::kKnifeBread1) && !mine(Rules::kKnifeBreadCut1)) ||
                         (mine(Rules::kKnifeBread2) && !mine(Rules::kKnifeBreadCut2));
  // For one sandwich, kKnifeBread1 closes this place and opens the slice cut, and kKnifeBreadCut1
  // opens it again. kKnifeBread2 closes it for good, and kKnifeBreadCut2 ends the last wait.
  enable(Place("use_knifebread"), !cut_waits && !mine(Rules::kKnifeBread2) && !finished);
  enable(Place("use_knifebreadcut"), cut_waits);
  alpha("spr_makesandwich3_bread_cutline", cut_waits);
  enable(Place("use_knifebutter"),
         board[Rules::kClkMixerButter] && mine(Rules::kKnifeBreadCut2) && !mine(Rules::kKnifeButter1));

  const bool top_waits = either(Rules::kBread1, Rules::kKnifeSandwich1);
  // Once the top is laid, the breadcut3 layer stands in for this slice. The finished test is there
  // because top_waits turns false again after the last cut, which could otherwise bring the slice
  // back.
  const bool aside = mine(Rules::kKnifeBreadCut1) && !top_waits && !finished;
  enable(kSideSlice, aside);
  scene[kSideSlice].SetPos(aside ? kSliceAside : kSliceCut);
  alpha(ShadowOf(kSideSlice), aside);
  const bool base = mine(Rules::kKnifeBreadCut2) && !finished;
  alpha("spr_makesandwich3_breadcut2", base);
  alpha(ShadowOf("spr_makesandwich3_breadcut2"), base);

  // The layers of the open sandwich vanish together at its final cut, when the cut sandwich below
  // takes their place.
  alpha("spr_makesandwich3_butter1", either(Rules::kKnifeButter1, Rules::kKnifeSandwich1));
  alpha("spr_makesandwich3_cheese1", either(Rules::kCheese1, Rules::kKnifeSandwich1));
  alpha("spr_makesandwich3_ham1", either(Rules::kHam1, Rules::kKnifeSandwich1));
  alpha("spr_makesandwich3_breadcut3", top_waits);
  enable(Place("use_knifesandwich"), top_waits);
  // The places open one after another, which fixes the stack: butter, cheese, ham, then the top
  // slice. Cheese and ham must also have been cut for this sandwich.
  enable(Place("use_cheese1"),
         mine(Rules::kKnifeButter1) && mine(Rules::kKnifeCheese1) && !mine(Rules::kCheese1));
  enable(Place("use_ham1"), mine(Rules::kCheese1) && mine(Rules::kKnifeHam1) && !mine(Rules::kHam1));
  enable(Place("use_bread1"), mine(Rules::kHam1) && !mine(Rules::kBread1));
  // Once the second sandwich has its cut, only the end of the ham, of the cheese and of the loaf is left.
  for (const auto& [whole, last_cut] :
       {std::pair{"ham", Rules::kKnifeHam2}, std::pair{"cheese", Rules::kKnifeCheese2},
        std::pair{"bread", Rules::kKnifeBreadCut4}}) {
    alpha(std::string("anm_makesandwich3_") + whole, !board[last_cut]);
    alpha(std::string("spr_makesandwich3_") + whole + "_end", board[last_cut]);
  }
  alpha("anm_makesandwich3_sandwich1", board[Rules::kKnifeSandwich1]);
  alpha("anm_makesandwich3_sandwich2", board[Rules::kKnifeSandwich2]);
  // Stays in view after the last cut but can no longer be picked up.
  scene[kKnife].SetVisible(true).SetInput(!finished);
}

// A reset or a skip lays the counter out again under a black veil.
void MakeSandwich::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  // The board is copied because the layout waits for the veil. Two fades of 0.3 seconds put done
  // about 0.6 seconds after the call.
  ld.Anim.Set(kBlack, {{Prop::kAlpha, 1}}, kFadeTime,
              {.on_end = [this, to, done = std::move(done)]() mutable {
                // Changed only when the veil is fully black, so the pieces are not seen jumping.
                Show(to);
                ld.Anim.Set(kBlack, {{Prop::kAlpha, 0}}, kFadeTime, {.on_end = std::move(done)});
              }});
}

}  // namespace sb
