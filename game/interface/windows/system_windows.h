#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/module.h"
#include "game/core/optional_modules.h"
#include "game/interface/windows/control_looks.h"
#include "game/interface/windows/dialog_window.h"
#include "game/interface/windows/save_failure_notice.h"
#include "game/port/back_key.h"

namespace sb {

class ModuleRegistry;

// The system dialogs by name, loaded with every level. Scene data sends every press on one of their controls
// to the action "ButtonMouseDown", as `ButtonMouseDown:dialog/button` or
// `ButtonMouseDown:dialog/button/param`.
class SystemWindows : public Module, public SystemDialogs, public BackKeyHandler {
 public:
  static constexpr char kName[] = "common_impl";
  using Module::Module;

  void Init();

  // Other modules may bring dialogs of their own, once their scene data is loaded.
  template <class Dialog>
  void Add() {
    Add(std::make_unique<Dialog>(static_cast<const Context&>(*this), *this, Dialog::kName));
  }
  template <class Dialog>
  Dialog& Get() const {
    return static_cast<Dialog&>(*dialogs_.at(Dialog::kName));
  }

  const auto& Dialogs() const { return dialogs_; }

  void ButtonMouseDown(const std::string& dialog, const std::string& button, const std::string& param = "");

  void Show(const std::string& dialog, const std::string& param) override;
  void Hide(const std::string& dialog) override;
  bool IsShown(const std::string& dialog) const override;
  bool Close(const std::string& dialog) override;
  void CheckSet(const std::vector<std::string>& settings) override;
  bool IsChanging(const std::string& setting) const override;
  void SelectProfileRow(int row) override;
  void AndroidBackPressed() override { back_key_.AndroidBackPressed(); }

 private:
  void Add(std::unique_ptr<DialogWindow> dialog);
  DialogWindow* Find(const std::string& dialog) const;

  std::map<std::string, std::unique_ptr<DialogWindow>> dialogs_;
  ControlLooks looks_{*this};
  SaveFailureNotice save_failure_{*this};
  BackKey back_key_{*this};
};

void RegisterSystemWindows(ModuleRegistry& registry);

}  // namespace sb
