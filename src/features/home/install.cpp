#include "features/home/install.h"

namespace boltara::Home {

void Install() {}

}  // namespace boltara::Home
