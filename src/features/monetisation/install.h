#pragma once

namespace boltara::Monetisation {

void Install();

}  // namespace boltara::Monetisation
