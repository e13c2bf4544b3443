#include "features/ads/install.h"

namespace boltara::Ads {

void Install() {}

}  // namespace boltara::Ads
