#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/declared_rows.h"
#include "game/core/progress.h"
#include "game/core/step_names.h"
#include "game/interface/panels/panel_facade.h"
#include "game/places/place_module.h"
#include "game/toolkit/marked_tasks.h"

namespace sb {

// The keys of a list's twelve tasks.
inline constexpr std::array kTaskKeys = {"aaa", "bbb", "ccc", "ddd", "eee", "fff",
                                         "ggg", "hhh", "iii", "jjj", "kkk", "lll"};

// What every hidden-object scene says about itself. Names are without their prefixes.
struct HoTraits {
  std::string owner;     // The location that holds its gate, and that it returns to.
  std::string ambience;  // A whole sound name; by default the owner's own.
  std::string reward;    // The item that its win picture becomes, if any.
  std::string tutorial;  // Offered at every entry outside a replay, if any.
  // What the scene's code changes of its owner's look, such as the gates that its win opens there: named
  // for the content check, which looks for them in the owner's scene.
  References owner_pictures;
};

// The play of a hidden-object scene "ho_<word>", under `SearchFrame`, which every scene derives from. Left as
// it is, it plays a list of twelve words: it writes the hint row, keeps the finds in "win_<word>", restores a
// half-played picture, and gives the reward. A scene overrides only the steps of a visit that it does
// differently.
// The scene data binds each "spr_<word>_<task>" with data-press="TaskComplete:<task>".
class HiddenObjectScene : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  // The tasks whose objects must be freed first. Fill it before `Define`.
  MarkedTaskTable mark_task_arr;

 protected:
  void Define(HoTraits traits);

  // The steps of a visit, in their order.
  virtual void BeginRecord();  // At the first visit only.
  virtual std::vector<TaskPanelEntry> TaskList() const;
  virtual void ShowPanel();
  virtual void RestoreFind(const FoundRecord& find);
  virtual void TaskComplete(const std::string& task);
  virtual void HidePanel();
  // Also at every level start after the win.
  virtual void GiveReward();

  // Wins the scene and leaves it without the completion dialog.
  void EndDirectly();

  std::string Word() const;
  std::string WinStep() const { return WinStepOf(Word()); }
  std::string ObjectOf(const std::string& task) const { return "spr_" + Word() + "_" + task; }
  // The saved finds and the scene's own `state`. Do not keep it: a reset replaces the entries.
  ProgressEntry& Record() const;

  ProgressType cur_prg = ProgressType::kStd;

 private:
  void WireMarkedTasks();
  void RestoreFreedTasks();
  std::string ExitRoom() const { return "rm_" + traits_.owner; }
  std::string Gate() const { return "gho_" + traits_.owner + "_" + Word(); }

  HoTraits traits_;
};

}  // namespace sb
