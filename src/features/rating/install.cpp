#include "features/rating/install.h"

namespace boltara::Rating {

void Install() {}

}  // namespace boltara::Rating
