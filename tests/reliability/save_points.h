#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "tests/reliability/story_run.h"

namespace sb {

// The kinds of game that a save can hold; `kPhone` is the story on the simulated phone.
enum class Way { kStory, kBonus, kReplayedGame, kReplayedScene, kSecretGame, kExpedition, kPhone };

// A save to begin from: somewhere in a chapter of the story or the bonus chapter, or in one of the modes that
// the extras hub starts, for a player who has won both stories.
struct SavePoint {
  std::string name;
  Way way;
  std::string from_step;  // In a chapter: done in the save, which is a new game when it is "".
  std::string toward;     // In a chapter: what each start plays on towards.
};

// Chapters 1 to 3, the bonus chapter, a replayed mini-game and hidden-object scene, the secret game, the
// expedition, and chapter 1 on the simulated phone.
const std::vector<SavePoint>& SavePoints();

// One start of the game on a folder, led back into play at its save point.
class PointRun {
 public:
  virtual ~PointRun() = default;
  // The test bot plays on in a chapter, the monkey in a mode, for about this many frames.
  virtual void PlayOn(int frames) = 0;
  virtual const Context& level() const = 0;
  virtual std::vector<std::string> Problems() const = 0;
  // Of the walkthroughs of both stories: what a player stands to lose.
  int StoryStepsDone() const;
};

// `folder` holds the game, or nothing for a new player.
std::unique_ptr<PointRun> StartAt(const SavePoint& point, std::uint64_t seed, const Path& folder);

// Leaves the point's save in the empty `folder`, with the player's file at `folder / "player-1.json"`.
void WriteSave(const SavePoint& point, const Path& folder);

// Plays a chapter's point in `folder` from wherever it stands up to the step that it plays towards, and
// tells `on_step` of each step of the walkthrough on the way, once the game has saved it.
void PlayAlong(const SavePoint& point, const Path& folder,
               const std::function<void(const std::string& step)>& on_step);

}  // namespace sb
