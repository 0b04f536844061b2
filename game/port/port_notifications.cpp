/*
 * Works out when each local notification is due, as seconds from now. The overload without
 * arguments reads the phone bridge and passes the values to the static one, which depends on its
 * inputs alone.
 */
#include <cmath>

#include <algorithm>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/port/port_common.h"

namespace sb {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kEvening = 19 * kHour;  // Reminders come at seven in the evening, local time.
constexpr int kAbsenceDays[] = {3, 6, 9, 30, 60, 90};

// Seconds from `moment` (seconds of a day, possibly beyond one day) to the first 19:00 at or after it.
double ToEvening(double moment) {
  const double of_day = std::fmod(moment, kDay);
  // At 20:00 the wait is 23 hours; at exactly 19:00 it is 0.
  return of_day <= kEvening ? kEvening - of_day : kEvening + kDay - of_day;
}

void Add(std::vector<PhoneNotification>& list, const std::string& type, double time) {
  list.push_back({.type = type, .time = time, .header = type});
}

}  // namespace

std::vector<PhoneNotification> PortCommon::NotificationSchedule(const NotificationInputs& in) {
  std::vector<PhoneNotification> list;
  // The next unit has its own remaining time, hence the -1: with energy 2 of 5, 300 seconds a unit
  // and 120 to the next, the wait is 2 x 300 + 120 = 720. Full energy gives 0 and no restore
  // reminders.
  const double full_in = in.energy < in.max_energy
                             ? static_cast<double>(in.max_energy - in.energy - 1) * in.seconds_per_energy +
                                   in.seconds_to_next_energy
                             : 0;
  if (full_in > 0) {
    // Rounding up keeps the reminder from coming before the energy is full.
    const double due = std::ceil(full_in);
    Add(list, "energy_restore", due);
    Add(list, "energy_restore_4hours", due + 4 * kHour);
    Add(list, "energy_restore_8hours", due + 8 * kHour);
  }
  // At 18:00 with two hours to wait, the energy is free at 20:00, so the reminder falls at 19:00
  // the next day, 25 hours from now.
  const double free =
      in.seconds_to_free_energy + ToEvening(in.local_seconds_of_day + in.seconds_to_free_energy);
  if (free > 0) Add(list, "free_energy", free);
  const double evening = ToEvening(in.local_seconds_of_day);
  for (const int days : kAbsenceDays)
    Add(list, "absence_game_" + std::to_string(days), std::ceil(days * kDay + evening));
  return list;
}

std::vector<PhoneNotification> PortCommon::NotificationSchedule() const {
  const PhoneBridge& bridge = engine.platform.bridge;
  return NotificationSchedule(
      {.energy = bridge.Energy(),
       .max_energy = bridge.MaxEnergy(),
       .seconds_per_energy = bridge.SecondsPerEnergy(),
       .seconds_to_next_energy = std::max(0, bridge.SecondsToNextEnergy()),
       .seconds_to_free_energy = static_cast<double>(std::max(0, bridge.SecondsToFreeEnergy())),
       .local_seconds_of_day = bridge.LocalSecondsOfDay()});
}

}  // namespace sb
