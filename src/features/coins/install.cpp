/*
 * Gives the coins feature an install step that does nothing.
 */
#include "features/coins/install.h"

namespace boltara::Coins {

void Install() {}

}  // namespace boltara::Coins
