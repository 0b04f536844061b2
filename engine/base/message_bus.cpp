#include "engine/base/message_bus.h"

namespace sb {

Subscription MessageBus::Add(const void* id, Subscription::Handler handler) {
  std::erase_if(entries_, [](const Entry& entry) { return entry.handler.expired(); });
  Subscription subscription;
  subscription.handler_ = std::make_shared<Subscription::Handler>(std::move(handler));
  entries_.push_back({id, subscription.handler_});
  return subscription;
}

void MessageBus::Dispatch(const void* id, const void* message) {
  std::vector<std::weak_ptr<Subscription::Handler>> listeners;
  for (const Entry& entry : entries_) {
    if (entry.id == id) listeners.push_back(entry.handler);
  }
  for (const auto& listener : listeners) {
    // Calls a copy, so that a handler which unsubscribes itself is gone for nested sends at once.
    Subscription::Handler handler;
    if (const auto alive = listener.lock()) handler = *alive;
    if (handler) handler(message);
  }
}

}  // namespace sb
