/*
 * Subscribes one handler per message type on the bus and forwards each message to the services of
 * the level that runs at that moment. `Route` wraps every handler: it asks `level_` for the
 * context on each message, so no handler keeps a level beyond its own call. Short reactions are
 * lambdas in the two subscribe methods, longer ones are the free functions above them. The
 * subscriptions live in `subscriptions_`, and their callbacks hold `this`, so the router must stay
 * at its address while they last.
 */
#include "game/core/message_router.h"

#include <fmt/core.h>

#include <utility>

#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr int kKeyBeforeF1 = 111;
constexpr int kFunctionKeyCount = 12;

void OnCheaterKey(const Context& level, const Event_Cheater_Key& message) {
  // Key 112 gives 1 and key 123 gives 12; key 111 gives 0, which the range test below turns down
  // even if a jump is found for it.
  const int number = message.key - kKeyBeforeF1;
  if (const DebugJump* jump = level.common.FindDebugJump(number);
      jump && number >= 1 && number <= kFunctionKeyCount) {
    level.common.LevelSwitch(jump->level, std::to_string(number));
  }
  // Runs for every key, also for one that has just asked for a level switch.
  level.common_impl.CheaterKeyPress(message.key);
}

void OnFullscreenToggled(const Context& level, const Event_Fullscreen_Toggled& message) {
  Log& log = level.engine.log;
  const Vec2 size = level.engine.ScreenSize();
  log.Trace(fmt::format("[ ! ] Изменение режима экрана: ширина = {}, {} x {}",
                        level.engine.ApplicationWidth(), size.x, size.y));

  auto* dialogs = level.modules.Find<SystemDialogs>();
  // Read once, so that the refusal and the frame-rate step below go by the same answer.
  // `MenuLoader` clears this flag while the menu loads and when it reports missing audio.
  const bool may_notify = level.common.is_enabled_show_window;
  // With neither mode changed, the request came to nothing and the player is told so. When notices
  // are held back, the same message falls through and only brings the check marks into line with
  // the settings.
  if (!message.fullscreen_toggled && !message.widescreen_toggled && may_notify) {
    log.Trace("[ ! ] Изменение режима экрана: невозможно.");
    // Without a dialogs module, or when the widescreen setting is not the one being changed, the
    // notice is about full screen.
    level.common.DialogWindowShow("togglescreen",
                                  dialogs && dialogs->IsChanging("widescreen") ? "wide" : "full");
    return;
  }
  log.Trace("[ ! ] Изменение режима экрана: установка опций.");
  if (dialogs) dialogs->CheckSet({"fullscreen", "widescreen"});
  // Ends the frame-rate check at once, without waiting for its timer, which `FpsCheck` deletes.
  if (may_notify) level.common.FpsCheck();
}

void OnGotoMainMenu(const Context& level) {
  level.engine.log.Trace("[common] Handle_Event_GotoMainMenu");
  // The timers are saved before the switch is asked for, while this level is still the current
  // one.
  level.common.SaveInterfaceTimers();
  level.common.SelectDefaultCursor();
  level.common.LevelSwitch("menu", "game");
}

}  // namespace

MessageRouter::MessageRouter(MessageBus& bus, std::function<const Context*()> level)
    : bus_(bus), level_(std::move(level)) {
  SubscribeInterfaceEvents();
  SubscribePlatformEvents();
}

// The handler takes the level, and the message if it wants it.
template <class Message, class Handler>
void MessageRouter::Route(Handler handler) {
  subscriptions_.push_back(bus_.Subscribe<Message>([this, handler]([[maybe_unused]] const Message& message) {
    // Null between levels: the message is then dropped, not kept for the next level.
    const Context* level = level_();
    if (!level) return;
    // A handler that can be called with the level alone gets no message. The lambdas with a second
    // `const auto&` parameter fail this test and take the other branch.
    if constexpr (std::is_invocable_v<const Handler&, const Context&>) {
      handler(*level);
    } else {
      handler(*level, message);
    }
  }));
}

void MessageRouter::SubscribeInterfaceEvents() {
  Route<Event_ButtonGuide_Click>([](const Context& level) {
    level.common_impl.ButtonGuide_Click();
    level.interface.StrategyGuideShow();
  });
  Route<Event_ButtonHint_Click>([](const Context& level, const auto& message) {
    level.common_impl.ButtonHint_Click(message.hint_state);
  });
  Route<Event_ButtonInfo_Click>([](const Context& level) { level.common_impl.ButtonInfo_Click(); });
  Route<Event_ButtonReset_Click>([](const Context& level) { level.common_impl.ButtonReset_Click(); });
  Route<Event_ButtonSkip_Click>([](const Context& level, const auto& message) {
    level.common_impl.ButtonSkip_Click(message.skip_ready);
  });
  Route<Event_ButtonLock_Click>([](const Context& level) {
    // The setting is flipped before `ButtonLock_Click`, so whatever that call reads is already the
    // new state.
    level.interface.InventoryAutoHideSet(!level.interface.InventoryAutoHideGet());
    level.common_impl.ButtonLock_Click();
  });
  Route<Event_ButtonMap_Click>([](const Context& level) { level.common_impl.ButtonMap_Click(); });
  Route<Event_ButtonMenu_Click>([](const Context& level) {
    level.common_impl.ButtonMenu_Click();
    level.common.DialogWindowShow("options", "game");
  });
  Route<Event_FrameSubroom_Click>([](const Context& level) { level.ld.CloseSubRoom(); });
  Route<Event_Tutorial_Click>(
      [](const Context& level, const auto& message) { level.common_impl.Tutorial_Click(message.button_id); });
  Route<Event_HoHint_NoObjects>(
      [](const Context& level, const auto& message) { level.common_impl.HoHint_NoObjects(message.param); });
  Route<Event_DialogHo_Show>([](const Context& level) { level.common_impl.DialogHo_Show(); });
  Route<Event_DialogHo_Hide>([](const Context& level) { level.common_impl.DialogHo_Hide(); });
  Route<Event_PanelNotification_Click>([](const Context& level, const auto& message) {
    level.common_impl.PanelNotification_Click(message.notification_type);
  });
}

void MessageRouter::SubscribePlatformEvents() {
  Route<Event_Cheater_Key>(OnCheaterKey);
  Route<Event_Fullscreen_Toggled>(OnFullscreenToggled);
  Route<Event_GotoMainMenu>(OnGotoMainMenu);
  Route<Event_Application_Unpaused>(
      [](const Context& level) { level.engine.log.Trace("[common] Handle_Event_Application_Unpaused"); });
  Route<Event_Application_Closing>([this](const Context& level) {
    level.common.ApplicationClose();
    subscriptions_.clear();
  });
  Route<Event_Script_Error>([this](const Context& level, const auto& error) {
    // Logging may itself raise a script error, which would come back here and log again without
    // end. While the flag is set, such a nested error is dropped.
    if (std::exchange(logging_error_, true)) return;
    level.common.LogTrace("Handle_Script_Error", error.message);
    logging_error_ = false;
  });
  Route<Event_Android_BackPressed>([](const Context& level) {
    auto* back_key = level.modules.Find<BackKeyHandler>();
    if (back_key && level.engine.config.PlatformKind() == "android") back_key->AndroidBackPressed();
  });
}

}  // namespace sb
