#pragma once

#include <string>

#include "engine/base/config.h"

namespace sb {

// How the test bot plays: the configuration values "bot.<member>", with their defaults.
struct BotSettings {
  // A value that is unset, or is no number where one is wanted, keeps its default. Only "true" is true.
  static BotSettings Read(const Config& config);

  bool no_hint_skip = true;     // A step without a hint row is passed over once before it is given up.
  float step_wait = 1.4f;       // Seconds of one step period.
  float lock_wait_time = 0.4f;  // Seconds between the end of a lock and the next bot step.
  float clicks_before_fake = 4;
  float clicks_before_stop = 6;
  float game_lock_check_max = 200;     // Step periods that a lock may last.
  float game_prg_repiats_count = 100;  // Bot steps on one walkthrough step before the bot counts as stuck.
  float use_place_clicks = 1;
  bool allow_skip = false;  // A step that is given up is marked done by force.
  float screenshot_steps_wait = 0;
  bool hint_on_step = true;
  float hint_screenshot_time = -1;
  float all_objs_touch = 1;
  float speed = 5;
  float start = 0;  // Starts by itself through the key F<start>, and quits when it stops.
  bool stop_on_mg = false;
  float force_quit = 0;  // Restarts through the menu, for each walkthrough step.
  float map_open = 0;
  bool auto_bonus = false;

  std::string goal;  // The step that ends the run; "" for the whole walkthrough.
  std::string screenshot_folder = ".";
  bool as_player = false;  // Only what a player could do: see `PlayerLoop`.
  bool in_order = false;   // Takes the steps as the walkthrough lists them, not the nearest first.
  // On a phone, how it meets a lack of energy: see `BotPurse`.
  float buy_one_in = 0;
  float seed = 0;
};

}  // namespace sb
