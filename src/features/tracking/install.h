#pragma once

namespace boltara::Tracking {

void Install();

}  // namespace boltara::Tracking
