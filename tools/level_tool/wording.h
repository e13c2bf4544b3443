#pragma once

#include <string>

#include "level_tool/structure.h"

// Numbers and faults as they are written in level files and in the tool's messages.
namespace boltara {

// As short as can be: ".5", "-1,0,2.25".
std::string Terse(float number, int decimals = 2);
std::string Terse(Vec3 vector, int decimals = 2);
// The name of a side if there is one.
std::string TerseDirection(Vec3 direction, int decimals = 2);

std::string Describe(const Seat& seat, const std::string& culpritName);

}  // namespace boltara
