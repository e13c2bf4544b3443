/*
 * Searches the catalogue from the front and compares identifiers exactly, so the first match wins.
 */
#include "features/shop/catalogue.h"

#include "framework/config/configs.h"

namespace boltara {
namespace {

// The configuration that serves IIapSetting.
constexpr const char* kCatalogueConfig = "SdkSetting";

}  // namespace

const IIapConfig& CatalogueEntry(const std::string& sku) {
  for (const IIapConfig* product : Services::Get<IIapSetting>().GetIapConfigs()) {
    if (product->GetSku() == sku) return *product;
  }
  // No return follows, so Refuse must not come back to the caller.
  Configs::Refuse(kCatalogueConfig, "iapConfigs: no product '" + sku + "'");
}

}  // namespace boltara
