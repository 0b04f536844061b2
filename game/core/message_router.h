#pragma once

#include <functional>
#include <vector>

#include "engine/base/message_bus.h"

namespace sb {

struct Context;

// Hears the HUD's and the platform's messages for the whole life of the process, and hands each to the level
// that is running. The closing message ends its subscriptions.
class MessageRouter {
 public:
  // `level` answers null between levels.
  MessageRouter(MessageBus& bus, std::function<const Context*()> level);

 private:
  template <class Message, class Handler>
  void Route(Handler handler);
  void SubscribeInterfaceEvents();
  void SubscribePlatformEvents();

  MessageBus& bus_;
  std::function<const Context*()> level_;
  std::vector<Subscription> subscriptions_;
  bool logging_error_ = false;
};

}  // namespace sb
