#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// The case diary, its clue page and their buttons. This game has none of these widgets, so adding one
// only enters its type and the rest is inert.
class DiaryFacade : public Service {
 public:
  using Service::Service;

  void DiaryAdd(float layer);
  void DiaryDcnAdd(float layer);
  void Btn_DiaryAdd(float layer);
  void InvestigationButtonAdd(float layer);
  void DiaryShow();
  void DiaryHide();
  void DiaryDcnShow(const std::string& object, Callback on_end);
  void DiaryDcnHide();
};

}  // namespace sb
