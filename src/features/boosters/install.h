#pragma once

namespace boltara::Boosters {

void Install();

}  // namespace boltara::Boosters
