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

// Leads the player through a conversation, phrase by phrase.
class Conversation : public Service {
 public:
  using Service::Service;

  // Shows the next phrase, and closes the conversation after the last.
  void Show(const PhraseRequest& request);
  void DialogCharacterHide();
};

}  // namespace sb
