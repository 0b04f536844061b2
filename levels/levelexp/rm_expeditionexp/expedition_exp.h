#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/places/place_module.h"
#include "levels/levelexp/expedition_places.h"

namespace sb {

// `rm_expeditionexp`: the expedition's selection screen. It shows the locations four to a page with a mark
// for each kind of collectible still hidden there, and a press on one visits it: the location is loaded and
// every event it subscribes to is raised with its step done, so that it stands finished and only the
// collectibles are left.
class ExpeditionExp : public PlaceModule {
 public:
  static constexpr char kName[] = "rm_expeditionexp";
  static constexpr int kSlots = 4;

  using PlaceModule::PlaceModule;

  void Init() override;
  void PreOpen() override;

  // 1 or -1, wrapping at both ends; `button` is the pressed arrow, "left" or "right".
  void NextPage(int inc, const std::string& button);
  // Visits row `n`, from 1. A row with nothing left asks first, unless `force`.
  void PlayRoom(int n, bool force = false);
  // Raises each recorded event once for each time it was subscribed to.
  void LoadHandlerRm(const std::vector<std::string>& names);
  void ExitToExtra();
  void ButtonMouseEnter(const std::string& button);
  void ButtonMouseLeave(const std::string& button);

  int CurrentPage() const { return cur_page_; }
  int MaxPage() const;
  bool IsEmpty(int n) const;

 private:
  struct Row {
    ExpeditionPlace place;
    bool empty = false;
  };

  void LoadPages();
  void CheckGetPuzzles(int n);
  void OffGates(const std::string& room_name);
  void ShowHud(bool visible, bool fade);
  void BindButton(const std::string& object, const std::string& button, Callback press);
  void RegisterRows();

  std::vector<Row> rooms_;
  int cur_page_ = 1;
  bool loaded_ = false;
  std::map<std::string, bool> visited_;
  int currentroom_num_ = 0;
};

}  // namespace sb
