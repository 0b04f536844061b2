#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "game/context.h"

namespace sb {

// The room of a subscriber that runs wherever the player is.
inline constexpr char kInstant[] = "instant";

// Runs the handlers of walkthrough steps. A handler bound to a room waits in one ordered queue until that
// room is entered or on screen, which is also how a saved game is rebuilt: its steps are queued again.
// Handlers may raise events, subscribe and enter rooms while a pass runs.
class EventQueue : public Service {
 public:
  using Service::Service;

  void AddSubscriber(const std::string& event, Callback handler, const std::string& room_name = kInstant);
  // What is queued already stays queued.
  void ClearSubscribers(const std::string& event);
  void AddSubscribersToQueue(const std::string& event);
  // Runs and removes what waits for that room, and everything instant, in queue order.
  void CallRoomEventHandlers(const std::string& room_name);
  // Raises an event: queues its subscribers, then makes a pass for the room ("" is the one on screen).
  void CallEventHandler(const std::string& event, const std::string& room_name = "");

  // Runs `load` for places that are used without their chapter, as in replays and the expedition:
  // meanwhile every subscription is instant, and items are added silently. With `subscribed`, the event
  // of every subscription made meanwhile is appended to it, one entry a subscription.
  void LoadStandalone(const Callback& load, std::vector<std::string>* subscribed = nullptr);
  bool IsLoadingStandalone() const { return loading_standalone_; }

  std::size_t QueuedHandlerCount() const { return event_queue_.size(); }

 private:
  struct Subscriber {
    std::string room;
    Callback func;
  };

  std::map<std::string, std::vector<Subscriber>> subscribers_;
  std::vector<Subscriber> event_queue_;
  bool loading_standalone_ = false;
  std::vector<std::string>* subscribed_ = nullptr;
};

}  // namespace sb
