#pragma once

namespace boltara::Support {

void Install();

}  // namespace boltara::Support
