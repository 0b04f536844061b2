#include "game/script/conversation.h"

namespace sb {

void Conversation::Start(const ConversationPlan& /*plan*/) {}

void Conversation::Show(const PhraseRequest& /*request*/) {}

void Conversation::DialogCharacterHide() {}

}  // namespace sb
