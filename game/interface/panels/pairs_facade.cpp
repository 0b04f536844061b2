#include "game/interface/panels/pairs_facade.h"

#include "game/hubs.h"

namespace sb {

void PairsFacade::PanelhopairAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_PanelHoPair, "assets/interface/int_panelhopair",
                            "int_panelhopair", layer);
}

}  // namespace sb
