#pragma once

#include "game/interface/framework/widget.h"

namespace sb {

// The loading screen's picture; it has no behaviour of its own.
class IntLoadingImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_loading_impl";
  using WidgetImpl::WidgetImpl;
};

// The screen between two levels. No level adds it: the level switch loads it over everything else.
class IntLoading : public WidgetPart {
 public:
  static constexpr char kName[] = "int_loading";
  using Look = IntLoadingImpl;
  using WidgetPart::WidgetPart;

  void Init();
};

}  // namespace sb
