#include "features/shop/catalogue.h"
#include <stdexcept>

namespace boltara {

const IIapConfig& CatalogueEntry(const std::string& sku) {
  for (const IIapConfig* product : Services::Get<IIapSetting>().GetIapConfigs()) {
    if (product->GetSku() == sku) return *product;
  }
  throw std::out_of_range("The catalogue has no product '" + sku + "'");
}

}  // namespace boltara
