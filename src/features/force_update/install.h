#pragma once

namespace boltara::ForceUpdate {

void Install();

}  // namespace boltara::ForceUpdate
