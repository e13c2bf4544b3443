#pragma once

namespace boltara::Ads {

void Install();

}  // namespace boltara::Ads
