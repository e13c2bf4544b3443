#include "features/level_flow/install.h"

namespace boltara::LevelFlow {

void Install() {}

}  // namespace boltara::LevelFlow
