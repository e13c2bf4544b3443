#pragma once

namespace boltara::LoseWarnings {

void Install();

}  // namespace boltara::LoseWarnings
