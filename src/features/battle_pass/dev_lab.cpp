#include "features/battle_pass/dev_lab.h"
