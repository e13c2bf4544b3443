#include "features/tracking/install.h"

namespace boltara::Tracking {

void Install() {}

}  // namespace boltara::Tracking
