#include "features/lose_flow/install.h"

namespace boltara::LoseWarnings {

void Install() {}

}  // namespace boltara::LoseWarnings
