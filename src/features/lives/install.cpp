#include "features/lives/install.h"

namespace boltara::Lives {

void Install() {}

}  // namespace boltara::Lives
