#include "features/difficulty/install.h"

namespace boltara::Difficulty {

void Install() {}

}  // namespace boltara::Difficulty
