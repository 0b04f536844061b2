#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/achievements_record.h"
#include "game/core/game_mode.h"
#include "game/core/progress.h"
#include "game/core/saved_value.h"

namespace sb {

struct Project {
  std::string name;
  std::string version;
};

// The switches of the custom game mode.
struct CustomMode {
  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  int hint_value = 60;  // Recharge times, in seconds.
  int skip_value = 60;
  SavedValue extra;
};

struct CompletedPart {
  bool done = false;
};

// The test bot's note of a restart that it forced.
struct ForcedRestart {
  std::string prg;
  int count = 0;
  std::string level;
};

struct BotRecord {
  std::optional<ForcedRestart> force_quit;
};

// Everything that is saved of one player; a new one is a new player's. The members are named as in the
// file. A new member needs one line in "game/core/profile_json.cpp".
struct ProfileState {
  ProfileState();

  // Keeps what is sound in the text and takes defaults for the rest; nothing when it is no JSON record.
  static std::optional<ProfileState> FromJson(std::string_view json);
  std::string ToJson() const;

  Progress& Of(ProgressType type) { return progress[static_cast<std::size_t>(type)]; }
  const Progress& Of(ProgressType type) const { return progress[static_cast<std::size_t>(type)]; }
  Progress& Current() { return Of(currentprogress); }
  const Progress& Current() const { return Of(currentprogress); }

  // Whether the game mode, or in custom mode its switch, lets this help through.
  bool Allows(Aid aid) const;

  Project project;
  GameMode gamemode = GameMode::kCasual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  ProgressType currentprogress = ProgressType::kStd;
  std::array<Progress, kProgressTypes.size()> progress;

  // The story.
  int investigation = 1;
  std::map<ProgressType, std::string> task_current;  // Saved as "task_current_std" and so on.
  std::map<ProgressType, std::map<std::string, std::string>> minibackpostfix;
  std::vector<int> memory_order;

  // The interface.
  std::map<std::string, int> bbt;
  std::map<std::string, int> wrongapply;
  int hint_counter = 0;
  std::optional<int> strategy_guide_page;
  bool deploy_show = false;
  std::string deploy_show_obj;

  // The extras.
  bool bonusunlock = false;
  bool extraunlock = false;
  AchievementsRecord achievements;
  bool is_scr = false;
  std::string MOD_MASTERSCR_GOTO_ROOM;  // The place chosen for a replay; "" for none.
  int extra_ho_current = 1;
  int extra_mg_current = 1;
  std::optional<int> expeditionexp_rooms_current;

  // Phones and developer tools.
  std::map<std::string, CompletedPart> complete_all_progress;
  bool complete_all_progress_send_event = false;
  std::optional<BotRecord> bot;

  SavedValue extra;  // Fields that this version does not know.
};

}  // namespace sb
