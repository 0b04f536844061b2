#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

// How the rest of the game reaches the views that show one inventory item enlarged.
class CloseUpFacade : public Service {
 public:
  using Service::Service;

  void ComplexInvAdd(std::optional<float> layer = {});
  void ComplexInvShow(const std::string& close_up);  // "inv_complex_<item>"
  void ComplexInvHide();
  // The close-up that is fully open; "" for none, and during its fades.
  std::string GetCurrentComplexInv() const;

  void DeployInvAdd(std::optional<float> layer = {});
  // Opens the view on the item's big picture, or closes it when it is open.
  void DeployInvShow(const std::string& item);
  void DeployInvHide();
  bool IsDeployInvOnScreen() const;

  // Adds the button that leads into the casket; see int_cube.h.
  void CubeAdd(std::optional<float> layer = {});
};

}  // namespace sb
