#pragma once

#include <string>

// Where the main story's items come from and go, as far as the names of its steps tell. Items have no "inv_".
namespace sb {

bool IsSetPiece(const std::string& step);
// "" for a step that gives none.
std::string ItemGivenBy(const std::string& step);
// The step with which the item leaves the inventory.
std::string StepThatSpends(const std::string& item);

}  // namespace sb
