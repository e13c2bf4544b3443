#include "features/monetisation/install.h"

namespace boltara::Monetisation {

void Install() {}

}  // namespace boltara::Monetisation
