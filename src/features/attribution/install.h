#pragma once

namespace boltara::Attribution {

void Install();

}  // namespace boltara::Attribution
