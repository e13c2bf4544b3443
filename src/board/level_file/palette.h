#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace boltara {

// One of the pale colours of the models, by name, or any colour as "#rrggbb".
std::optional<Rgba> FindModelColor(std::string_view name);

}  // namespace boltara
