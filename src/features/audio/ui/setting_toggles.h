#pragma once

#include "ui/theme/element.h"

namespace boltara {

// The rows for music, sound and vibration, for the column of a dialog.
Elements SettingToggles();

}  // namespace boltara
