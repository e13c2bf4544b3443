#pragma once

// All that a screen's layout is built from; see docs/screens.md.
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/buttons.h"
#include "ui/theme/containers.h"
#include "ui/theme/dialog.h"
#include "ui/theme/element.h"
#include "ui/theme/indicators.h"
#include "ui/theme/lettering.h"
#include "ui/theme/palette.h"
#include "ui/theme/pictures.h"
