#pragma once

namespace boltara::DevTools {

void Install();

}  // namespace boltara::DevTools
