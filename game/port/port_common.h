#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/math/geometry.h"
#include "engine/platform/phone_bridge.h"
#include "game/context.h"

namespace sb {

enum class ShopPage { kCoins, kEnergy };
enum class CoinEvent { kHint, kSkip };

// The four looks of a port button: a frame picture, with a text style in its own tints.
enum class ButtonColor { kRed, kGreen, kGray, kBlue };

// What the notification schedule is made from.
struct NotificationInputs {
  int energy = 0;
  int max_energy = 0;
  int seconds_per_energy = 0;
  int seconds_to_next_energy = 0;
  double seconds_to_free_energy = 0;
  double local_seconds_of_day = 0;  // The local time of day now.
};

// `port_common`: the gate that every action with a free-to-play price passes first, and the base of the
// port layer. The gate knows no prices: it describes the action to the phone bridge's accounting, and on a
// refusal leads the player to the shop. The base lays out the port panels and schedules the local
// notifications.
class PortCommon : public Service {
 public:
  using Service::Service;

  CoinEvent last_coin_event = CoinEvent::kHint;
  bool shop_shown = false;

  // A window opened or closed that the energy and coin bars, drawn over every window, must clear: the shop,
  // or a dialog, many of which reach up under them. While one shows, the bars rest in a margin beside it.
  void SetWindowUnderBars(const std::string& window, bool shown);
  bool AreBarsClearingWindow() const { return !windows_under_bars_.empty(); }
  // A close-up's frame showed with its close button reaching `right` across the field, or went (nullopt).
  // The coin bar would stand over that button, which on a phone without a back key is the only way out,
  // so while the frame shows the bar steps aside: to the right of it, or to its left where the screen has no
  // room on the right.
  void SetZoneCloseButton(std::optional<float> right);
  std::optional<float> ZoneCloseButtonRight() const { return zone_close_right_; }

  // Starts afresh at a level start: shop page "coins", last coin event "hint", the shop closed.
  void Init();

  // `action` begins with "get", "use", "clk", "hint", "skip", "reset" or "openho". On false the caller
  // must stop before it has changed anything.
  bool CheckEnergy(const std::string& action, bool check_only = false);
  // The first step of the walkthrough that is not done, or "not_progress".
  std::string GetLastTriggerNotDone() const;
  // The text before the first "_", or all of it.
  static std::string GetObjectPrefix(const std::string& text);

  // Opens the coin-confirmation dialog for "hint", "skip" or "reset" when the player wants to be asked.
  // On true the caller stops: confirming calls `MouseDown` of the button that `coincheck_event` names.
  bool AskCoinConfirmation(const std::string& event);
  std::string coincheck_event;

  void SetShopPage(ShopPage page) { shop_page_ = page; }
  ShopPage GetShopPage() const { return shop_page_; }

  // Sizes the three-slice frame "grd_<button>" round its content, at least `least_width` and 240 wide,
  // and the press area of "but_<button>" with it.
  void SetButtonWidth(const std::string& button, float least_width = 0) const;
  void SetButtonColor(const std::string& button, ButtonColor color) const;
  // Lays the objects out left to right as one row centred on x 0.
  void SetObjectsCentered(const std::vector<std::string>& objects, float gap = 15) const;
  // The application's size in landscape: the larger side first.
  Vec2 GetAppSize() const;
  // The scale that keeps a port panel's proportions on this screen; the larger factor is 1.
  Vec2 GetRescaleParam() const;

  // The connection check holds the intro until the phone has finished its start-up checks; the callback
  // runs once, when they have.
  void CheckConnections(Callback callback);
  bool IsGameStarted() const { return started_; }
  // The phone's loading-complete message.
  void OnLoadingComplete();

  // The port layer's root; nothing calls these yet.
  bool GetInput() const;
  bool GetVisible() const;
  void InputOff() const;
  void InputOn() const;
  void VisibleOff() const;
  void VisibleOn() const;

  // What the intro's information line and the menu's version line show.
  std::string GetUserId() const;
  std::string GetUrlServer() const;
  std::string GetTypeServer() const;
  std::string GetVersionGame() const;
  std::string GetVersionServer() const;
  std::string GetVersionContent() const;
  std::string GetUrlContent() const;

  // Every notification that is due, in the order of the handlers: energy restore, free energy, absence.
  static std::vector<PhoneNotification> NotificationSchedule(const NotificationInputs& inputs);
  std::vector<PhoneNotification> NotificationSchedule() const;

 private:
  // Measures `objects` in the displayed tree, moving those that wait in storage under "port_dialog".
  void Measuring(const std::vector<std::string>& objects, const std::function<void()>& measure) const;

  ShopPage shop_page_ = ShopPage::kCoins;

  std::set<std::string> windows_under_bars_;
  std::optional<float> zone_close_right_;
  bool started_ = false;
  Callback on_started_;
};

}  // namespace sb
