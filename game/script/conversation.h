#pragma once

#include <string>

#include "game/context.h"

namespace sb {

struct PhraseRequest {
  std::string object_name;  // Who is being talked to.
  int max_number = 0;       // How many phrases the conversation has.
  Callback click_func;
  Callback skip_func;
  Callback func_after_frase;
  bool answer = false;
  Callback end_trigger;
};

struct ConversationPlan {
  std::string object_name;  // The conversation's id: "nick1".
  int max_number = 0;       // One more than the phrases shown.
  Callback click_func;
  Callback skip_func;
  std::function<void(int phrase)> SwitchFrase;  // After each phrase, and with `max_number` at the close.
  Callback end_trigger;                         // Once, when it closes or is skipped.
  std::vector<std::string> voc_list;
  std::vector<std::string> voc_rules;  // The speaker of each phrase.
};

// Leads the player through a conversation, phrase by phrase.
class Conversation : public Service {
 public:
  using Service::Service;

  // The figures in the room that are faded out during the next conversation.
  std::vector<std::string> dialog_character_loc;

  void Start(const ConversationPlan& plan);
  // Shows the next phrase, and closes the conversation after the last.
  void Show(const PhraseRequest& request);
  void DialogCharacterHide();
};

}  // namespace sb
