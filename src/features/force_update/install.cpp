#include "features/force_update/install.h"

namespace boltara::ForceUpdate {

void Install() {}

}  // namespace boltara::ForceUpdate
