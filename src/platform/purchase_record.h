#pragma once

#include <string>

namespace boltara {

// What the store reports of a completed purchase.
struct PurchaseRecord {
  std::string productId;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string receipt;
};

}  // namespace boltara
