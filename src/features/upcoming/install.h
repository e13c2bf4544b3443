#pragma once

namespace boltara::Upcoming {

void Install();

}  // namespace boltara::Upcoming
