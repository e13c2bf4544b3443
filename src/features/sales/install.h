#pragma once

namespace boltara::Sales {

void Install();

}  // namespace boltara::Sales
