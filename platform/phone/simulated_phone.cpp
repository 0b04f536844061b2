/*
 * Plays the part of a phone for the game: it keeps energy, coins and shop timers, grants or
 * refuses paid actions, answers purchases as configured and notes other requests in a journal.
 * Energy is worked out on demand from a stored count and the moment its refill began; `Settle`
 * turns refilled points into stored ones. Changes to the accounts go to a JSON file, which the
 * constructor reads back, adding the time the game was closed. Without an attached host the clock
 * stands still and nothing is announced.
 */
#include "platform/phone/simulated_phone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace sb {
namespace {

// A purse near the top of an int stays full rather than wrapping round past it: a purchase must never leave
// the player poorer than before it.
int AddWithoutWrapping(int held, int added) {
  // Two ints cannot overflow a `long long`, so the sum is exact before it is capped.
  const long long sum = static_cast<long long>(held) + added;
  return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

using nlohmann::json;

constexpr char kAccountsFile[] = "phone_accounts.json";
constexpr double kSecondsPerHour = 3600;
constexpr int kFirstCalendarYear = 1900;  // The year that the C clock counts from.

// Unlike the host's clock, the calendar runs on between two runs of the game, so it can tell how
// long the game was closed.
double SystemCalendar() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm LocalTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The shop's nine lots: coin packs sold for money, and energy sold for coins.
struct CoinPack {
  const char* name;
  int coins;
  double price;
};
constexpr CoinPack kCoinPacks[] = {{"lot_1", 30, 0.99},
                                   {"lot_2", 95, 2.99},
                                   {"lot_3", 175, 4.99},
                                   {"lot_4", 365, 9.99},
                                   {"lot_5", 580, 14.99}};
struct EnergyLot {
  const char* name;
  int energy;
  int coins;
};
constexpr EnergyLot kEnergyLots[] = {{"energy_1", 763, 60}, {"energy_2", 3050, 260}, {"energy_3", 4625, 559}};
constexpr int kFreeEnergy = 76;

// What each kind that the gate names costs, unless configured: energy for actions, coins for help.
const std::map<std::string, int> kEnergyCosts = {{"get", 2}, {"use", 2}, {"clk", 1}, {"openho", 5}};
// A kind should stand in one table only: `CheckAction` looks among the energy costs first and
// would not reach a second entry here.
const std::map<std::string, int> kCoinCosts = {{"hint", 10}, {"skip", 20}, {"reset", 5}};

// A count that an int cannot hold is damage, which reading it as one would wrap to some small amount.
bool IsCount(const json& value) {
  // Fractions fail the first test, even 2.0, which JSON reads as a floating-point number.
  return value.is_number_integer() && value >= 0 && value <= std::numeric_limits<int>::max();
}

// Energy and coins are what is saved; every other member may be missing, but none may be of another type.
bool IsAccountsRecord(std::string_view contents) {
  // With exceptions turned off, damaged text gives a discarded value, which is no object and so
  // fails the next test.
  const json record = json::parse(contents, nullptr, false);
  if (!record.is_object() || !record.contains("energy") || !record.contains("coins")) return false;
  const auto holds = [&record](const char* key, bool (*is_sound)(const json&)) {
    // A constant record must not be indexed by a key it lacks, so `contains` has to be asked
    // first.
    return !record.contains(key) || is_sound(record[key]);
  };
  const auto is_flag = [](const json& value) { return value.is_boolean(); };
  const auto is_text = [](const json& value) { return value.is_string(); };
  const auto is_moment = [](const json& value) { return value.is_number() && value >= 0; };
  return holds("energy", IsCount) && holds("coins", IsCount) && holds("shop_tutorials", IsCount) &&
         holds("refill_seconds", IsCount) && holds("free_energy_in", IsCount) && holds("consent", is_flag) &&
         holds("coin_check", is_flag) && holds("gift_waiting", is_flag) && holds("mail", is_text) &&
         holds("saved_at", is_moment);
}

constexpr double kReconnectSeconds = 0.5;

std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f$", price);
  return text;
}

}  // namespace

// Takes limits, prices and starting amounts from the configuration, with defaults for what is not
// set. The time for a point is raised to at least one second, because `Energy` divides by it.
SimulatedPhone::SimulatedPhone(const Config& config, FileSystem& files, const Path& data_folder,
                               Calendar calendar)
    : config_(config),
      calendar_(calendar ? std::move(calendar) : SystemCalendar),
      file_(files, data_folder / kAccountsFile, IsAccountsRecord),
      max_energy_(static_cast<int>(config.Number("phone.energy_max").value_or(100))),
      seconds_per_energy_(std::max(1, static_cast<int>(config.Number("phone.energy_seconds").value_or(180)))),
      free_energy_seconds_(
          static_cast<int>(config.Number("phone.free_energy_hours").value_or(4) * kSecondsPerHour)),
      gift_(static_cast<int>(config.Number("phone.gift").value_or(300))),
      energy_(static_cast<int>(config.Number("phone.energy_start").value_or(max_energy_))),
      coins_(static_cast<int>(config.Number("phone.coins_start").value_or(50))),
      account_name_(config.Text("phone.account", "traveller")),
      account_password_(config.Text("phone.account_password", "")),
      account_mail_(config.Text("phone.account_mail", "traveller@snowbound.local")),
      consent_(config.Text("phone.consent", "false") == "true") {
  // Comes last: what was saved replaces the starting amounts set above, and the limits and refill
  // times are needed to work out what the time away has brought.
  Load();
}

// Between two hosts the last reading stands, so nothing refills until the next one is attached.
double SimulatedPhone::Now() const { return host_ ? host_->Now() : last_now_; }

void SimulatedPhone::Trace(const std::string& line) const {
  if (log_) log_("[PHONE] " + line);
}

// Coming from no host, both countdowns are carried over to the new host's clock: if 50 seconds of
// a point had gone by and the new clock reads 7, the refill counts as begun at -43. When one host
// directly replaces another, the moments stay as they are.
void SimulatedPhone::AttachPort(PortHost* host) {
  if (host_) last_now_ = host_->Now();
  // The game clock starts again with the process, so a refill under way keeps its share of a point.
  if (host && !host_) {
    // Both spans are measured on the old clock, so they must be taken before `last_now_` changes.
    const double elapsed = last_now_ - unit_started_;
    const double free_left = free_ready_at_ - last_now_;
    host_ = host;
    unit_started_ = host->Now() - elapsed;
    free_ready_at_ = host->Now() + free_left;
    last_now_ = host->Now();
    return;
  }
  host_ = host;
}

// The level that ends may be the last before the game is closed: what has refilled meanwhile, and how far
// the countdowns have gone, is written now, since no spending may follow to write it.
void SimulatedPhone::DetachPort(PortHost* host) {
  // A host that has already been replaced cannot cut off its successor by detaching late.
  if (host_ != host) return;
  // Read before the host goes, as `Save` asks `Now`, which then has only this reading to go by.
  last_now_ = host->Now();
  host_ = nullptr;
  Save();
}

// Adds the points refilled since `unit_started_` without storing them: 40 stored, with 400 seconds
// gone at 180 a point, make 42. Refilling stops at the maximum, but a stored amount above it, as
// the shop can give, is not cut down.
int SimulatedPhone::Energy() const {
  if (energy_ >= max_energy_) return energy_;
  const int refilled = static_cast<int>(std::floor((Now() - unit_started_) / seconds_per_energy_));
  // A start that lies ahead of the clock counts as no refill rather than as a loss.
  return std::min(max_energy_, energy_ + std::max(0, refilled));
}

// Answers -1 when there is nothing to refill. With 400 seconds gone at 180 a point, 40 belong to
// the third point, so 140 are left.
int SimulatedPhone::SecondsToNextEnergy() const {
  if (Energy() >= max_energy_) return -1;
  const double into = std::fmod(std::max(0.0, Now() - unit_started_), seconds_per_energy_);
  return static_cast<int>(std::ceil(seconds_per_energy_ - into));
}

// Stores the refilled points and moves the start on by just as many whole units, so the share of
// the next point is not lost: after 400 seconds at 180 a point, two points are stored and the
// start moves by 360, leaving 40. Once full, the start follows the clock, so time spent full does
// not count towards a later refill.
void SimulatedPhone::Settle() {
  const int now_energy = Energy();
  if (now_energy >= max_energy_) {
    unit_started_ = Now();
  } else {
    // Needs the old `energy_`, so the new count is stored only afterwards.
    unit_started_ += (now_energy - energy_) * static_cast<double>(seconds_per_energy_);
  }
  energy_ = now_energy;
}

void SimulatedPhone::SetEnergy(int energy) {
  // Without this, points refilled before the change would be added again on top of the new amount.
  Settle();
  const bool was_full = energy_ >= max_energy_;
  energy_ = std::max(0, energy);
  if (was_full && energy_ < max_energy_) unit_started_ = Now();
  Save();
  if (host_) host_->OnEnergyChanged();
}

void SimulatedPhone::SetCoins(int coins) {
  coins_ = std::max(0, coins);
  Save();
  if (host_) host_->OnCoinsChanged();
}

// Finds out whether the player can pay for a kind of action and, unless `check_only` is set, takes
// the price. A kind in neither table is granted free of charge. `get` costs 2 energy by default,
// so with 1 left it is refused and nothing is taken. A cost configured as zero or less takes
// nothing either.
bool SimulatedPhone::CheckAction(const std::string& kind, const std::string& action,
                                 const std::string& detail, bool check_only) {
  const auto cost_of = [this, &kind](const std::map<std::string, int>& defaults) {
    // The default is looked up even when a cost is configured, and `at` throws for an unknown
    // kind, so the caller must check the table first.
    return static_cast<int>(config_.Number("phone.cost." + kind).value_or(defaults.at(kind)));
  };
  bool granted = true;
  if (kEnergyCosts.contains(kind)) {
    const int cost = cost_of(kEnergyCosts);
    granted = Energy() >= cost;
    if (granted && !check_only && cost > 0) SpendEnergy(cost);
  } else if (kCoinCosts.contains(kind)) {
    const int cost = cost_of(kCoinCosts);
    granted = coins_ >= cost;
    if (granted && !check_only && cost > 0) SpendCoins(cost);
  }
  Trace("check " + kind + " " + action + " (" + detail + ")" + (check_only ? " only" : "") +
        (granted ? ": granted" : ": refused"));
  return granted;
}

// Applies the same configured costs as `CheckAction`, so the prices shown agree with those taken.
std::map<std::string, int> SimulatedPhone::CoinCosts() const {
  std::map<std::string, int> costs;
  for (const auto& [kind, cost] : kCoinCosts)
    costs[kind] = static_cast<int>(config_.Number("phone.cost." + kind).value_or(cost));
  return costs;
}

void SimulatedPhone::SetFinishedShopTutorials(int count) {
  tutorials_ = count;
  Save();
}

void SimulatedPhone::OpenPanel(const std::string& panel, const std::string& request, int argument) {
  OpenPanelWith(panel, request, std::to_string(argument));
}

void SimulatedPhone::OpenPanelWith(const std::string& panel, const std::string& request,
                                   const std::string& argument) {
  Trace("panel " + panel + " " + request + " " + argument);
  if (!host_) return;
  host_->OnPortPanel(panel, request, argument);
  // A phone asks for the notifications whenever the game may be left; a level start stands for that here.
  if (panel == "port" && request == "init") UpdateNotifications(host_->NotificationSchedule());
}

// Nothing is sent anywhere: the event becomes one line, such as `analytics start level=3`, in the
// journal and in the log.
void SimulatedPhone::SendAnalytics(const std::string& event, const Parameters& parameters) {
  std::string line = "analytics " + event;
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  journal_.push_back(line);
  Trace(line);
}

void SimulatedPhone::UpdateNotifications(const std::vector<PhoneNotification>& events) {
  for (const PhoneNotification& event : events) {
    const std::string line = "notification " + event.type + " " + std::to_string(std::lround(event.time));
    journal_.push_back(line);
    Trace(line);
  }
}

void SimulatedPhone::PressBackKey() {
  Trace("back key");
  if (host_) host_->OnBackKey();
}

// Answers -1 once the wait is over. A part of a second counts as a whole one, so 0.2 left gives 1
// and not 0.
int SimulatedPhone::SecondsToFreeEnergy() const {
  const double left = free_ready_at_ - Now();
  return left <= 0 ? -1 : static_cast<int>(std::ceil(left));
}

// Only starts the wait anew; the points themselves come from `Deliver` under the name `free`.
void SimulatedPhone::TakeFreeEnergy() {
  free_ready_at_ = Now() + free_energy_seconds_;
  Save();
  if (host_) host_->OnShopChanged();
}

// The numbers differ in meaning: the coins received for a coin pack, the coins paid for an energy
// lot, and points of energy under `free`.
std::map<std::string, int> SimulatedPhone::CoinsInfo() const {
  std::map<std::string, int> info;
  for (const CoinPack& pack : kCoinPacks) info[pack.name] = pack.coins;
  for (const EnergyLot& lot : kEnergyLots) info[lot.name] = lot.coins;
  info["free"] = kFreeEnergy;
  return info;
}

// Lists only what is sold for money; the lots paid for in coins are in `ConversionInfo`.
std::vector<StoreProduct> SimulatedPhone::StoreProducts() const {
  std::vector<StoreProduct> products;
  for (const CoinPack& pack : kCoinPacks) {
    products.push_back({.name = pack.name,
                        .product_id = std::string("snowbound.coins.") + pack.name,
                        .title = std::to_string(pack.coins) + " coins",
                        .description = "A purse of coins",
                        .price = PriceText(pack.price),
                        .currency = "USD",
                        .price_value = pack.price,
                        .currency_count = pack.coins});
  }
  return products;
}

std::vector<EnergyConversion> SimulatedPhone::ConversionInfo() const {
  std::vector<EnergyConversion> conversions;
  for (const EnergyLot& lot : kEnergyLots) conversions.push_back({lot.energy, lot.coins});
  return conversions;
}

// Answers after a delay through `OnPurchase`. The configured outcome decides: `success` delivers,
// `silent` gives no answer at all, and any other word is answered as a failure. `number` goes no
// further than the trace.
void SimulatedPhone::Buy(const std::string& name, int number) {
  const std::string outcome = config_.Text("phone.purchase", "success");
  Trace("buy " + name + " #" + std::to_string(number) + ", answered as " + outcome);
  if (!host_ || outcome == "silent") return;
  const double delay = config_.Number("phone.purchase_delay").value_or(1.0);
  // The name is captured by value, as the caller's string may be gone when the delay is over.
  // Delivery does not depend on the host, which is checked again only for the answer.
  host_->After(delay, [this, name, succeeds = outcome == "success"] {
    const bool delivered = succeeds && Deliver(name);
    if (host_) host_->OnPurchase(name, delivered);
  });
}

// Carries out a purchase by name. An unknown name or too few coins answers false and changes
// nothing. For `energy_1`, 100 coins become 40 and the energy grows by 763.
bool SimulatedPhone::Deliver(const std::string& name) {
  for (const CoinPack& pack : kCoinPacks) {
    if (name == pack.name) {
      SetCoins(AddWithoutWrapping(coins_, pack.coins));
      return true;
    }
  }
  for (const EnergyLot& lot : kEnergyLots) {
    if (name != lot.name) continue;
    if (coins_ < lot.coins) return false;
    SetCoins(coins_ - lot.coins);
    // Starts from `Energy()` and not from `energy_`, which may lack points refilled since the last
    // settling.
    SetEnergy(AddWithoutWrapping(Energy(), lot.energy));
    return true;
  }
  if (name == "free") {
    SetEnergy(AddWithoutWrapping(Energy(), kFreeEnergy));
    return true;
  }
  if (name == "free_tutorial") {
    // Cleared before the energy is set, so that the save made there records both and the gift does
    // not still wait after a restart.
    gift_waiting_ = false;
    SetEnergy(AddWithoutWrapping(Energy(), gift_));
    return true;
  }
  return false;
}

void SimulatedPhone::SetEnergyGiftWaiting(bool waiting) {
  // An unchanged flag is not worth writing the file for.
  if (gift_waiting_ == waiting) return;
  gift_waiting_ = waiting;
  Save();
}

void SimulatedPhone::SetCoinCheck(bool on) {
  coin_check_ = on;
  Save();
}

// Only the request for more games has an effect; the others are passed over without a journal
// entry.
void SimulatedPhone::Ask(Request request) {
  if (request != Request::kMoreGames) return;
  journal_.push_back("moregames");
  Tell("moregames_page");
}

void SimulatedPhone::OpenSupport() {
  journal_.push_back("support");
  Tell("support_page");
}

void SimulatedPhone::Tell(const std::string& notice) const {
  if (host_) host_->OnPortPanel("dialog", "show", notice);
}

// No browser is opened; the journal entry is all that happens.
void SimulatedPhone::OpenWebPage(const std::string& address) { journal_.push_back("page " + address); }

bool SimulatedPhone::OpenAppStore() {
  journal_.push_back("store");
  return true;
}

void SimulatedPhone::RetryAsAnotherUser() { journal_.push_back("another_user"); }

// The attempt is noted even when the configured network is offline, but then no answer follows.
void SimulatedPhone::Reconnect() {
  journal_.push_back("reconnect");
  if (!host_ || config_.Text("phone.network", "online") == "offline") return;
  host_->After(kReconnectSeconds, [this] {
    // The host may have been detached while the call was waiting.
    if (host_) host_->OnConnectionRestored();
  });
}

// There is no server to reach: the checks pass at the next frame.
void SimulatedPhone::NotifyMenuReady() {
  Trace("menu ready");
  if (host_)
    host_->After(0, [this] {
      if (host_) host_->OnStartupChecked();
    });
}

// Taken from the clock's face, so on a day when the clocks change it is not the time passed since
// midnight.
double SimulatedPhone::LocalSecondsOfDay() const {
  const std::tm local = LocalTimeNow();
  return local.tm_hour * kSecondsPerHour + local.tm_min * 60.0 + local.tm_sec;
}

int SimulatedPhone::LocalYear() const { return LocalTimeNow().tm_year + kFirstCalendarYear; }

// Replaces the configured starting amounts with the saved ones. An unreadable file leaves them
// standing and is noted as a fresh start; an earlier copy is used but noted as restored. In any
// state other than loaded, the countdowns are left alone too.
void SimulatedPhone::Load() {
  const SafeFile::Loaded loaded = file_.Load();
  if (loaded.state == SafeFile::State::kUnreadable) repair_ = AccountsRepair::kStartedAfresh;
  if (loaded.state != SafeFile::State::kLoaded) return;
  if (loaded.is_earlier) repair_ = AccountsRepair::kRestored;
  const json record = json::parse(loaded.contents, nullptr, false);
  // Gives the fallback for a missing member, so a record that lacks some of them still loads.
  const auto whole = [&record](const char* key, int fallback) {
    return record.contains(key) && record[key].is_number_integer() ? std::max(0, record[key].get<int>())
                                                                   : fallback;
  };
  energy_ = whole("energy", energy_);
  coins_ = whole("coins", coins_);
  tutorials_ = std::min(2, whole("shop_tutorials", 0));
  if (record.contains("consent") && record["consent"].is_boolean()) consent_ = record["consent"];
  if (record.contains("coin_check") && record["coin_check"].is_boolean()) coin_check_ = record["coin_check"];
  if (record.contains("gift_waiting") && record["gift_waiting"].is_boolean())
    gift_waiting_ = record["gift_waiting"];
  if (record.contains("mail") && record["mail"].is_string()) account_mail_ = record["mail"];
  // The phone's clocks run on while the game is closed. A calendar turned back gives nothing, and one moved
  // far on no more than fills the lantern, so that the count of points cannot overflow.
  const double saved_at = record.contains("saved_at") ? record["saved_at"].get<double>() : calendar_();
  const double closed = std::max(0.0, calendar_() - saved_at);
  // The saved share is held to one point at most, and the time away is added: 100 seconds saved
  // and an hour closed make 3700, which at 180 a point is 20 points and 100 seconds.
  const double refilling = std::min(whole("refill_seconds", 0), seconds_per_energy_) + closed;
  // Counted back from a game clock of 0, so that `Energy` finds the points without further work;
  // `AttachPort` later moves the start to the host's clock.
  unit_started_ = -std::min(FillingSeconds(), refilling);
  // The wait for free energy also runs down while the game is closed; at 0 it is over.
  free_ready_at_ = std::max(0.0, std::min(whole("free_energy_in", 0), free_energy_seconds_) - closed);
}

// The time from empty to full: 100 points at 180 seconds each take 18000 seconds, or five hours.
double SimulatedPhone::FillingSeconds() const {
  return static_cast<double>(max_energy_) * seconds_per_energy_;
}

// Settles first, so that the refilled points are part of the saved energy and `refill_seconds`
// holds only the share of the next one. Countdowns are written as spans, because moments on the
// game clock mean nothing to the next run; the calendar time beside them lets `Load` add the time
// between.
void SimulatedPhone::Save() {
  Settle();
  const json record = {{"energy", energy_},
                       {"coins", coins_},
                       {"shop_tutorials", tutorials_},
                       {"consent", consent_},
                       {"coin_check", coin_check_},
                       {"gift_waiting", gift_waiting_},
                       {"mail", account_mail_},
                       {"refill_seconds", static_cast<int>(Now() - unit_started_)},
                       {"free_energy_in", std::max(0, static_cast<int>(free_ready_at_ - Now()))},
                       {"saved_at", calendar_()}};
  // A failed save is only traced: play goes on with the amounts in memory, and the next change
  // tries again.
  if (const std::error_code error = file_.Save(record.dump(2)))
    Trace("cannot save the accounts: " + error.message());
}

// Answers null unless the configuration is both for a phone and free to play, so the caller must
// be ready to go without one.
std::unique_ptr<SimulatedPhone> MakeSimulatedPhone(const Config& config, FileSystem& files,
                                                   const Path& data_folder,
                                                   SimulatedPhone::Calendar calendar) {
  if (!config.IsPhone() || !config.IsFreeToPlay()) return nullptr;
  return std::make_unique<SimulatedPhone>(config, files, data_folder, std::move(calendar));
}

}  // namespace sb
