#pragma once

#include "board/level_file/model.h"
#include "engine/json/json.h"

namespace boltara {

// Where one part is sunk into another, finds the flat cut that parts them with the least loss, and
// answers the file's "trims". An overlap that no flat cut mends is left for the checks to report.
Json FindTrims(Model model);

}  // namespace boltara
