#include "features/shop/install.h"

namespace boltara::Shop {

void Install() {}

}  // namespace boltara::Shop
