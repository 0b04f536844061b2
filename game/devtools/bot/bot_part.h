#pragma once

#include "game/context.h"

namespace sb {

class BotRun;

// One faculty of the test bot. It lives for one run, and reaches the others through `bot`.
class BotPart : public Service {
 public:
  BotPart(const Context& context, BotRun& run) : Service(context), bot(run) {}

 protected:
  BotRun& bot;
};

}  // namespace sb
