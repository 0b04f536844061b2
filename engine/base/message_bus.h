#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sb {

// Keeps one handler subscribed for as long as it lives. Safe to drop during a dispatch.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Reset() { handler_.reset(); }

 private:
  friend class MessageBus;
  using Handler = std::function<void(const void*)>;
  std::shared_ptr<Handler> handler_;
};

// Delivers messages synchronously, in subscription order. A message is any struct; its type is its id.
// Handlers may send, subscribe and unsubscribe; one added during a dispatch hears the next message.
class MessageBus {
 public:
  template <class Message, class Handler>
  Subscription Subscribe(Handler handler) {
    return Add(&kId<Message>, [handler = std::move(handler)](const void* message) {
      handler(*static_cast<const Message*>(message));
    });
  }

  template <class Message>
  void Send(const Message& message = {}) {
    Dispatch(&kId<Message>, &message);
  }

 private:
  template <class Message>
  static constexpr char kId = 0;

  struct Entry {
    const void* id;
    std::weak_ptr<Subscription::Handler> handler;
  };

  Subscription Add(const void* id, Subscription::Handler handler);
  void Dispatch(const void* id, const void* message);

  std::vector<Entry> entries_;
};

}  // namespace sb
