/*
 * Wraps a place's own life-cycle step in a pair of events, picked from a table whose rows have to
 * keep the order of the enum.
 */
#include "game/places/place_call.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

// By `PlaceCall`.
constexpr std::pair<PlaceEvent, PlaceEvent> kHookEvents[] = {
    {PlaceEvent::kPreOpenBefore, PlaceEvent::kPreOpenAfter},
    {PlaceEvent::kOpenBefore, PlaceEvent::kOpenAfter},
    {PlaceEvent::kPreCloseBefore, PlaceEvent::kPreCloseAfter},
    {PlaceEvent::kCloseBefore, PlaceEvent::kCloseAfter}};

}  // namespace

void RunPlaceCall(const Context& context, const std::string& place, PlaceCall call, const Callback& body) {
  const auto& events = kHookEvents[static_cast<std::size_t>(call)];
  // One guard spans all three steps, so a throw in the first hook also skips the body and the
  // second hook.
  context.engine.Guard([&] {
    context.ld.ZRMeventRun(events.first, place);
    Invoke(body);
    context.ld.ZRMeventRun(events.second, place);
  });
}

}  // namespace sb
