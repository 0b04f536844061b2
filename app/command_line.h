#pragma once

#include <CLI/CLI.hpp>
#include <cctype>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/base/config.h"
#include "engine/base/setting_rules.h"

namespace sb {

// What the game and playtest share of their flags, and their way of failing: one line and a non-zero exit.
class CommandLine : public CLI::App {
 public:
  CommandLine(const std::string& name, const std::string& description) : CLI::App(description, name) {
    set_version_flag("--version", name + " " + config.ProjectVersion());
    add_option("--data-dir", data_dir, "Keep players and settings in this folder")->type_name("DIR");
    // A value that is known and out of its range is refused, as a bad flag is; an unknown key is only warned
    // of, since nothing reads it.
    add_option_function<std::vector<std::string>>(
        "--set", [this](const std::vector<std::string>& pairs) { SetValues(pairs); },
        "Set a configuration value")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    add_flag("--log", wants_log, "Copy the debug log to standard error");
  }

  // Tells the player why the game did not start or ended, besides the line on standard error, where they
  // will see it: a game started from the desktop has nobody reading its standard error.
  using FailureNotice = std::function<void(const std::string& text)>;

  // Reads the flags and answers the exit code of `run`. A bad flag is only told on standard error, where it
  // was typed.
  int Run(int argc, char** argv, const std::function<int()>& run, const FailureNotice& notice = {}) {
    try {
      parse(argc, argv);
      return run();
    } catch (const CLI::Success& help_or_version) {
      return exit(help_or_version);
    } catch (const CLI::ParseError& error) {
      std::cerr << get_name() << ": " << error.what() << " (try --help)\n";
      return 2;
    } catch (const std::exception& error) {
      std::cerr << get_name() << ": " << error.what() << '\n';
      if (notice) notice(AsSentence(error.what()));
      return 1;
    }
  }

  // "the game's file ... is missing" as a box says it.
  static std::string AsSentence(std::string text) {
    if (!text.empty())
      text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text + ".";
  }

  std::function<void(std::string_view)> LogSink() const {
    if (!wants_log) return nullptr;
    return [](std::string_view line) { std::cerr << line << '\n'; };
  }

  Config config;
  std::string data_dir;
  bool wants_log = false;

 private:
  void SetValues(const std::vector<std::string>& pairs) {
    for (const std::string& pair : pairs) {
      const size_t equals = pair.find('=');
      if (equals == 0 || equals == std::string::npos)
        throw CLI::ValidationError("--set", pair + " is not KEY=VALUE");
      const std::string key = pair.substr(0, equals);
      const std::string value = pair.substr(equals + 1);
      const SettingCheck check = CheckSetting(key, value);
      if (!check.is_known) {
        std::cerr << get_name() << ": warning: " << *check.complaint << '\n';
        continue;
      }
      if (check.complaint) throw CLI::ValidationError("--set", *check.complaint);
      config.Set(key, value);
    }
  }
};

}  // namespace sb
