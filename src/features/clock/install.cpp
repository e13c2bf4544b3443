#include "features/clock/install.h"

namespace boltara::GameClock {

void Install() {}

}  // namespace boltara::GameClock
