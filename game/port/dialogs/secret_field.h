#pragma once

#include <string>

#include "engine/base/message_bus.h"
#include "game/context.h"

namespace sb {

// A field for a secret: the typed text lives in an edit that draws nothing, and a row of dots stands for it.
// The text is read once, when it is sent, and cleared at once.
class SecretField {
 public:
  SecretField(const Context& context, std::string edit, std::string dots);

  std::string Take() const;
  void Clear() const;
  void Refresh() const;
  const std::string& Edit() const { return edit_; }

 private:
  Context context_;
  std::string edit_;
  std::string dots_;
  Subscription typing_;
};

}  // namespace sb
