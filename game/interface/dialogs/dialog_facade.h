#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/script/conversation.h"

namespace sb {

struct VideoOptions {
  bool block_input = false;
  Callback skip_func;
  float skip_delay = 0;
};

struct StoryOptions {
  Callback click_func;
  Callback skip_func;
  float skip_delay = 0;
};

struct TutorialArrow {
  Vec2 pos;       // From the box's centre, or from `target`.
  float ang = 0;  // At 0 it points up.
  std::string target;
  Properties properties;
};
using TutorialArrows = std::vector<TutorialArrow>;

struct TutorialOptions {
  bool block_input = false;
  Vec2 pos = kFieldCentre;
  std::optional<TutorialArrows> arrows;
  bool force = false;
};

// The facades of the black bar, the dialogs, the tutorial box and the strategy guide.
class DialogFacade : public Service {
 public:
  using Service::Service;

  void BBTShow(const std::string& text_id);
  void BBTHide();
  // Ends the lip-sync of the remark that a speaker is making. `place` is a zone that is closing.
  void BBTHideLipSink(const std::string& place = "");

  // Without a position it stays where it was.
  void DialogShow(const std::string& text_id, std::optional<Vec2> position = kFieldCentre);
  void DialogHide();
  // Closes the notice that the "hint" or the "skip" button is not ready.
  void DialogAutoClose(const std::string& kind);
  // Whether a dialog is on its way in or out, and so not ready for the player.
  bool IsDialogFading() const;

  void DialogVideoShow(const std::string& video, const VideoOptions& options = {});
  void DialogVideoHide();
  void DialogVideoSubtitleShow(const std::string& text_id);
  void DialogVideoSubtitleHide();
  // The object that the video dialog shows, which may be ""; nothing while it is closed.
  std::optional<std::string> GetDialogVideoActive() const;

  void DialogCharacterShow(const PhraseRequest& request);
  void DialogCharacterHide();
  void DialogCharacterShowAvatar(const std::string& character, bool show, bool fast = false);
  void DialogCharacterClearAvatar();

  void DialogStoryShow(const std::string& object, const std::string& text_id,
                       const StoryOptions& options = {});
  void DialogStoryHide();

  void DialogHintAdd(float layer);
  void DialogHintShow(const std::string& room_name);
  void DialogHintHide();

  // Unless forced, it hides an open box and tries again until that one has closed.
  void TutorialShow(const std::string& text_id, const TutorialOptions& options = {});
  void TutorialHide(bool force = false);
  // Answers a shown box with "yes". False when there is none.
  bool TutorialAccept();
  // Arrows for the next box with that text id that brings none.
  std::map<std::string, TutorialArrows> tutorial_arrows_show;

  // Without a page, at the saved one.
  void StrategyGuideShow(std::optional<int> page = {});
  // False when it was not open.
  bool StrategyGuideClose();
};

}  // namespace sb
