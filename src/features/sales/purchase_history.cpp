/*
 * Records each successful purchase in a stored list and answers questions from it. The answers are
 * worked out from the list at each call, so there is no running total to keep in step.
 */
#include "features/sales/purchase_history.h"
#include <algorithm>
#include "engine/core/saturate.h"
#include "framework/helpers/time_helpers.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

BOOST_DESCRIBE_STRUCT(PurchasedData, (), (idPack, price, purchaseDate))

namespace {

VPrefs<std::vector<PurchasedData>> Stored() {
  return VPrefs<std::vector<PurchasedData>>("Purchase_History");
}

}  // namespace

void PurchaseHistory::Init(IIapService& purchases) {
  purchases.RegisterOnIapSuccess(*this, [](const IIapConfig& product) {
    // This is a copy, so the new entry counts only once SetValue has written the whole list back.
    std::vector<PurchasedData> history = Stored().Value();
    history.push_back({product.GetSku(), product.GetPriceInDollar(), GameHelper::UnixNow()});
    Stored().SetValue(history);
  });
}

int PurchaseHistory::TotalPrice() const {
  // Added up in 64 bits, so that the sum cannot overflow an int before it is narrowed.
  std::int64_t total = 0;
  for (const PurchasedData& purchase : Stored().Value()) total += purchase.price;
  return SaturateToInt(total);
}

int PurchaseHistory::MaxPrice() const {
  // An empty history gives 0.
  int highest = 0;
  for (const PurchasedData& purchase : Stored().Value())
    highest = std::max(highest, purchase.price);
  return highest;
}

int PurchaseHistory::TotalBuyPack(const std::string& text) const {
  // Repeat purchases each count, and an empty text matches every entry.
  const auto matches = [&](const PurchasedData& bought) { return bought.idPack.contains(text); };
  return static_cast<int>(std::ranges::count_if(Stored().Value(), matches));
}

}  // namespace boltara
