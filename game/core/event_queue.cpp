/*
 * Keeps two stores: subscribers by event, and one queue of handlers waiting to run. Raising an
 * event copies its subscribers to the end of the queue, and a pass then runs those that are
 * instant or bound to the wanted room, leaving the rest in order.
 */
#include "game/core/event_queue.h"

#include <utility>

#include "game/places/room_manager.h"

namespace sb {

void EventQueue::AddSubscriber(const std::string& event, Callback handler, const std::string& room_name) {
  if (!handler) {
    engine.log.Trace("ERROR! A subscriber of " + event + " has no handler");
    return;
  }
  // During a standalone load the room asked for is ignored.
  subscribers_[event].push_back({loading_standalone_ ? kInstant : room_name, std::move(handler)});
  if (loading_standalone_ && subscribed_) subscribed_->push_back(event);
}

void EventQueue::ClearSubscribers(const std::string& event) { subscribers_.erase(event); }

void EventQueue::AddSubscribersToQueue(const std::string& event) {
  const auto found = subscribers_.find(event);
  if (found == subscribers_.end()) return;
  // These are copies, so an event queued twice before a pass runs its handlers twice.
  event_queue_.insert(event_queue_.end(), found->second.begin(), found->second.end());
}

// By position, not by iterator: a handler may append to the queue or run a pass of its own. The room's name
// is copied because a handler may change the string it came from.
void EventQueue::CallRoomEventHandlers(const std::string& room_name) {
  const std::string wanted = room_name;
  for (std::size_t position = 0; position < event_queue_.size();) {
    Subscriber& entry = event_queue_[position];
    if (entry.room != wanted && entry.room != kInstant) {
      ++position;
      continue;
    }
    // The handler is moved out and its entry erased before the call: `entry` would dangle if the
    // handler made the queue grow, and a nested pass would meet the same entry again. The position
    // stays put, as the next entry has slid into it.
    const Callback handler = std::move(entry.func);
    event_queue_.erase(event_queue_.begin() + static_cast<std::ptrdiff_t>(position));
    handler();
  }
}

void EventQueue::CallEventHandler(const std::string& event, const std::string& room_name) {
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(room_name.empty() ? room.GetCurrent() : room_name);
}

void EventQueue::LoadStandalone(const Callback& load, std::vector<std::string>* subscribed) {
  const bool before = std::exchange(loading_standalone_, true);
  // A nested load without a list of its own goes on writing to the outer one.
  std::vector<std::string>* const outer = std::exchange(subscribed_, subscribed ? subscribed : subscribed_);
  engine.Guard(load);
  subscribed_ = outer;
  loading_standalone_ = before;
}

}  // namespace sb
