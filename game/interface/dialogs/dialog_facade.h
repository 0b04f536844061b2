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
  Vec2 pos;  // From the box's centre, or from `target`.
  float ang = 0;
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
  // Ends the lip-sync of the remark that a speaker is making.
  void BBTHideLipSink();

  void DialogShow(const std::string& text_id, Vec2 position = kFieldCentre);
  void DialogHide();

  void DialogVideoShow(const std::string& video, const VideoOptions& options = {});
  void DialogVideoHide();
  void DialogVideoSubtitleShow(const std::string& text_id);
  void DialogVideoSubtitleHide();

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
