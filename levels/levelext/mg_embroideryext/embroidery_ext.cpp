/*
 * Turns each drop of one dragged needle into a thread taken up, a try at a stitch, or a thread let
 * go. The thread is kept in thread_, apart from the board, and joins the patch number to make a
 * move for the rules. ShowMove plays a stitch, redraws the board and hands the needle back to the
 * pointer, unless that stitch was the last.
 */
#include "levels/levelext/mg_embroideryext/embroidery_ext.h"

#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"
#include "levels/levelext/step_endings.h"

namespace sb {
namespace {

using Rules = StitchRules;

constexpr char kNeedle[] = "obj_embroideryext_brush_drag";
constexpr char kTip[] = "obj_embroideryext_brush_tip";
constexpr char kSpools[] = "anm_embroideryext_paints";
constexpr char kPatches[] = "obj_embroideryext_patch";
constexpr char kStitched[] = "obj_embroideryext_patch_colored";
constexpr char kStitching[] = "anm_embroideryext_brush";
constexpr char kBox[] = "anm_embroideryext_win_mg";
constexpr char kBall[] = "spr_embroideryext_copperballext";
constexpr char kGem[] = "spr_embroideryext_gemstoneext1";
constexpr char kStitchSound[] = "aud_see_crossstitch1ext_mg_embroideryext";
// The owner's sewing box, as the house draws it.
constexpr char kOwnerPictures[] = "spr_juscelinashouseext_zz_sewingbox_";

std::string Patch(int patch) { return "spr_embroideryext_" + std::to_string(patch); }
std::string ThreadOnNeedle(int thread) { return "spr_embroideryext_color_" + std::to_string(thread); }

}  // namespace

void EmbroideryExt::Init() {
  using namespace steps;
  // The end state matches what Celebrate leaves on screen: box open, needle without input, both
  // patch layers off. Change the two together.
  const Section frame =
      Define({.owner = "juscelinashouseext",
              .ambience = "aud_juscelinashouseext_env",
              .end = {Rest(kBox, "win_mg"), SetInput(kNeedle, false), Disable(kPatches), Disable(kStitched)},
              .enables = {kBall, kGem},
              .endings = kBonusPlaceEndings});
  // The two finds can be taken in either order, so both carry the same effect, and its condition
  // waits for the second.
  const Names both = {"get_copperballext", "get_gemstoneext1"};
  const Effect close_gate = When(both, {CloseOwnersGate(OwnersGate())});
  frame.Take({.item = "copperballext",
              .energy = Energy::kNone,
              .end = {OnPlace(Owner(), Hide(kOwnerPictures + std::string("copperballext")))},
              .logic = {close_gate}});
  frame.Take({.item = "gemstoneext1",
              .set = "gemstoneext",
              .energy = Energy::kNone,
              .end = {OnPlace(Owner(), Hide(kOwnerPictures + std::string("gemstoneext1")))},
              .logic = {close_gate}});
  AddAction("ResetSelect", [this] { ResetSelect(); });
}

void EmbroideryExt::Build() {
  // Cleared before Show, which ends by drawing whatever thread_ holds.
  thread_ = 0;
  scene[kNeedle].On(Event::kDrop, [this] { Drop(); });
  Show(board_);
}

void EmbroideryExt::ResetSelect() {
  thread_ = 0;
  ShowThread();
}

// A thread under the tip wins over the patches under it; a bare patch of the needle's thread wins over
// one of another. Anywhere else the thread comes off.
void EmbroideryExt::Drop() {
  if (IsWon()) return;
  ld.SoundSfx(kDropSound);
  if (const std::optional<int> thread = ThreadUnderTip()) return TakeThread(*thread);
  // A bare needle sends thread 0, which no patch has, so the rules give no new board for it.
  if (const std::optional<int> patch = PatchUnderTip()) return PlayMove({*patch, thread_});
  ResetSelect();
}

void EmbroideryExt::TakeThread(int thread) {
  // When the move can't begin, the old thread stays on and EndMove is not called, which keeps the
  // two paired.
  if (!BeginMove()) return;
  thread_ = thread;
  ShowThread();
  EndMove();
}

// A spool's place among the children is its thread number, the first being 1, so their order in
// the scene matters.
std::optional<int> EmbroideryExt::ThreadUnderTip() const {
  const std::vector<std::string> spools = scene[kSpools].Children();
  for (std::size_t thread = 0; thread < spools.size(); ++thread) {
    if (scene[kTip].Overlaps(spools[thread])) return static_cast<int>(thread) + 1;
  }
  return std::nullopt;
}

// With thread 2 and the tip over bare patches 6 and 7, whose threads are 5 and 2, first is 6 and
// matching is 7, so 7 is returned. With thread 3 nothing matches and 6 is returned.
std::optional<int> EmbroideryExt::PatchUnderTip() const {
  std::optional<int> first;
  std::optional<int> matching;
  for (int patch = 1; patch <= Rules::kPatches; ++patch) {
    if (board_[patch - 1] == 0 || !scene[kTip].Overlaps(Patch(patch))) continue;
    if (!first) first = patch;
    if (Rules::kPatchThreads[patch - 1] == thread_) matching = patch;
  }
  // Without the fallback, a drop on a patch of another thread would count as a miss and take the
  // thread off.
  return matching ? matching : first;
}

void EmbroideryExt::ShowThread() {
  for (int thread = 1; thread <= Rules::kThreads; ++thread) {
    scene[ThreadOnNeedle(thread)].SetAlpha(thread == thread_ ? 1 : 0);
  }
}

void EmbroideryExt::Show(const Board& board) {
  for (int patch = 1; patch <= Rules::kPatches; ++patch) {
    scene[Patch(patch)].SetAlpha(static_cast<float>(board[patch - 1])).SetInput(board[patch - 1] == 1);
  }
  ShowThread();
}

// The needle goes through the linen where the tip is, and comes back to the hand for the next patch.
void EmbroideryExt::ShowMove(const Board& /*from*/, const Move& /*move*/, const Board& to, Callback done) {
  scene[kNeedle].SetVisible(false);
  scene[kStitching].SetPos(scene[kTip].PosIn()).SetVisible(true).SetActive(true);
  // The callback runs when the clip ends, so it keeps its own copy of the new board and owns done.
  ld.AnimPlay(
      kStitching, "use_needle",
      [this, to, done = std::move(done)]() mutable {
        scene[kStitching].SetVisible(false);
        Show(to);
        scene[kNeedle].SetVisible(true);
        if (!Rules::IsSolved(to)) {
          // The pointer may have moved during the clip, so the needle is put under it before the
          // drag resumes.
          scene[kNeedle].SetPos(scene[scene[kNeedle].Parent()].FromField(engine.GetInput().Pointer()));
          engine.GetInput().StartDrag(kNeedle);
        }
        Invoke(std::move(done));
      },
      kStitchSound);
}

// A needle that stitched nothing stays where it was dropped; every end shows it, and saves.
void EmbroideryExt::EndMove() {
  scene[kNeedle].SetVisible(true);
  MiniGame::EndMove();
}

void EmbroideryExt::ShowSkip() {
  // Celebrate reads this and leaves out the win sound after a skip.
  skipped_ = true;
  ld.SoundSfx("aud_skip_mg_embroideryext");
  MiniGame::ShowSkip();
}

void EmbroideryExt::Celebrate(Callback done) {
  // A skip can come while the needle is still in the hand.
  if (engine.GetInput().Dragged() == kNeedle) engine.GetInput().StopDrag();
  scene[kNeedle].Set(Prop::kDrag, false).SetInput(false);
  for (const char* item : {kBall, kGem}) scene[item].SetVisible(true).SetActive(true).SetInput(true);
  // The finished sampler comes off its frame, and the sewing box beside it opens.
  for (const char* layer : {kPatches, kStitched})
    scene[layer].SetVisible(false).SetActive(false).SetInput(false);
  scene[kBox].SetVisible(true).SetActive(true).SetInput(true);
  if (!skipped_) ld.SoundSfx("aud_win_mg_embroideryext");
  ld.AnimPlay(kBox, "win_mg",
              [this, done = std::move(done)]() mutable { MiniGame::Celebrate(std::move(done)); });
}

}  // namespace sb
