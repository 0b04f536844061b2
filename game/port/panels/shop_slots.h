#pragma once

#include <string>

// The shop's lots as its scene draws them, left to right: five coin packs sold through the phone's store, the
// free energy, and three offers of energy for coins. The shop fills them, the phone's tutorial holds the free
// one over the shop, and the test bot takes the gift there. Each part of a lot is named after its slot:
// "obj_shop_lot6" is the lot, "txt_shop_lot6_count" what it gives beside the icon "spr_shop_lot6_count_icon",
// and "txt_shop_lot6" its price on the button "shop_lot6", whose frame is "grd_" and whose press is "but_"
// followed by it. An energy offer's button shows a coin, "spr_shop_lot7_but_icon", beside its price.
namespace sb::shop {

inline constexpr int kSlots = 9;
inline constexpr int kCoinPacks = 5;  // Slots 1 to 5.
inline constexpr int kFreeSlot = 6;
// The free offer's countdown ticks on this timer of the scene.
inline constexpr char kFreeTicker[] = "tmr_shop_lot1";

// The offers after the free one are energy paid in coins.
constexpr bool IsEnergySlot(int slot) { return slot > kFreeSlot; }

// "<kind>_shop_lot<slot><suffix>": LotPart("txt", 6, "_count") is "txt_shop_lot6_count".
inline std::string LotPart(const std::string& kind, int slot, const std::string& suffix = "") {
  return kind + "_shop_lot" + std::to_string(slot) + suffix;
}
inline std::string Lot(int slot) { return LotPart("obj", slot); }
inline std::string LotCount(int slot) { return LotPart("txt", slot, "_count"); }
inline std::string LotCountIcon(int slot) { return LotPart("spr", slot, "_count_icon"); }
inline std::string LotPrice(int slot) { return LotPart("txt", slot); }
inline std::string LotPriceIcon(int slot) { return LotPart("spr", slot, "_but_icon"); }
// The button as the port's buttons are named, without "grd_" or "but_".
inline std::string LotButton(int slot) { return "shop_lot" + std::to_string(slot); }
inline std::string LotPress(int slot) { return LotPart("but", slot); }

}  // namespace sb::shop
