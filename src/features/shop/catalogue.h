#pragma once

#include "contracts/purchases.h"

namespace boltara {

// The catalogue's entry for a product that an asset or a layout names. Without one, SdkSetting is
// refused as damaged.
const IIapConfig& CatalogueEntry(const std::string& sku);

}  // namespace boltara
