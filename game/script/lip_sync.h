#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/script/conversation.h"

namespace sb {

// The voices of one conversation, and the videos that move its speakers' lips. Every one of those sounds and
// objects is optional. Phrases count from 1.
class LipSync : public Service {
 public:
  LipSync(const Context& context, const ConversationPlan& plan);

  // Ends the phrase before this one, and speaks this one.
  void MoveTo(int phrase);
  // Where the location keeps the characters on screen, their still mouth comes back.
  void FadeInStillMouth();
  void RemoveVideos();

 private:
  void NameVoicesAfterPhrases(const std::string& id);
  void EndPhrase(int phrase);
  void BeginPhrase(int phrase);

  std::optional<std::string> Voice(int phrase) const;
  std::string Speaker(int phrase) const;
  Obj Video(int phrase) const;
  Obj LipRoot(int phrase) const;
  Obj StillFace(int phrase) const;
  Obj StillMouth() const;
  std::string VideoParent(int phrase) const;

  std::string room_word_;
  std::string stem_;  // "<room>_<id>", which the objects' names are built round.
  std::vector<std::string> voices_;
  std::vector<std::string> speakers_;
  int max_number_;
  bool has_widget_list_;
};

}  // namespace sb
