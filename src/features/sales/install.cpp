#include "features/sales/install.h"

namespace boltara::Sales {

void Install() {}

}  // namespace boltara::Sales
