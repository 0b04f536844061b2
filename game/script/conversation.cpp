#include "game/script/conversation.h"

namespace sb {

void Conversation::Show(const PhraseRequest& /*request*/) {}

void Conversation::DialogCharacterHide() {}

}  // namespace sb
