#pragma once

namespace boltara::Shop {

void Install();

}  // namespace boltara::Shop
