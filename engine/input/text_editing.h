#pragma once

#include <string>

namespace sb {

// Sent just before the keyboard changes a text edit.
struct Event_Text_Editing {
  std::string text_edit;
};

}  // namespace sb
