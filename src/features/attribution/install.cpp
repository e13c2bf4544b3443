#include "features/attribution/install.h"

namespace boltara::Attribution {

void Install() {}

}  // namespace boltara::Attribution
