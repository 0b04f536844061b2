#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/interface/windows/dialog_window.h"

namespace sb {

// One window for every short notice and question. A row says which buttons it has and what they do; its text
// is "str_dialog_common_<row>". Opening a row while another is shown replaces that one.
class MessageBoxDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "common";
  // A place of the level could not be read; its button leads back to the menu.
  static constexpr char kDamagedPlaceRow[] = "damagedplace";

  struct Side {
    std::string text;  // The label is "str_common_<text>".
    Callback func;     // Empty to just close the box.
  };
  struct Row {
    std::optional<Side> left;
    std::optional<Side> center;
    std::optional<Side> right;
  };
  static Row Notice(Callback ok = {});
  static Row Question(Callback yes, Callback no = {});

  using DialogWindow::DialogWindow;

  void AddRow(const std::string& name, Row row);
  bool HasRow(const std::string& name) const { return buttons_.contains(name); }
  const std::map<std::string, Row>& Rows() const { return buttons_; }

  void Init() override;
  void Open(const std::string& row) override;
  void ButtonMouseDown(const std::string& side, const std::string& param) override;
  // The phone's back key: a question is declined and a notice taken, as their right or only button would,
  // so that what the answer sets going (the bars back over the options, the start-up checks) still happens.
  void Close(const std::string& button) override;

 private:
  void ShowSide(const std::string& name, const std::optional<Side>& side) const;

  void Quit();
  void PerfModeOff();
  // These two carry the start-up checks on.
  void NoAudio();
  void Corrupt();

  std::map<std::string, Row> buttons_;
  std::string current_;
};

}  // namespace sb
