#include "game/interface/map/map_locations.h"

namespace sb {

std::vector<MapRoom> MakeMapRooms() {
  return {
      {"entrypoint", 1, ""},
      {"toystoreyard1", 1, "entrypoint"},
      {"warehousedeadend1", 1, "toystoreyard1"},
      {"mainstreet1", 1, "toystoreyard1"},
      {"busstop1", 1, "mainstreet1"},
      {"autopartsstore1", 1, "mainstreet1"},
      {"townsquare2", 2, ""},
      {"snowyalley2", 2, "townsquare2"},
      {"sewingstreet2", 2, "snowyalley2"},
      {"tailorshop2", 2, "sewingstreet2"},
      {"townpark2", 2, "townsquare2"},
      {"kiosk2", 2, "townpark2"},
      {"outsideentrance3", 3, ""},
      {"mayusapartment3", 3, "outsideentrance3"},
      {"samsbedroom3", 3, "mayusapartment3"},
      {"reception3", 3, ""},
      {"jacobshouse3", 3, ""},
      {"kitchen3", 3, "jacobshouse3"},
      {"entrypointext", 4, ""},
      {"mayorsofficeext", 4, "entrypointext"},
      {"outsideparkext", 4, "mayorsofficeext"},
      {"catstownparkext", 4, "outsideparkext"},
      {"outsidehouseext", 4, "outsideparkext"},
      {"juscelinashouseext", 4, "outsidehouseext"},
      {"tailorshouseext", 4, "outsidehouseext"},
      {"caveext", 4, "catstownparkext"},
  };
}

}  // namespace sb
