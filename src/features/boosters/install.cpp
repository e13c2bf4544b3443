#include "features/boosters/install.h"

namespace boltara::Boosters {

void Install() {}

}  // namespace boltara::Boosters
