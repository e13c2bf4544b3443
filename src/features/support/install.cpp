#include "features/support/install.h"

namespace boltara::Support {

void Install() {}

}  // namespace boltara::Support
