/*
 * Turns numbers, directions and seat faults into short text. Terse cuts a fixed-point number down
 * to the digits that count, its vector form joins three of them with commas, and TerseDirection
 * uses a side's name instead where SideName gives one. Describe builds on these to say what is
 * wrong with one seat.
 */
#include "level_tool/wording.h"

#include <fmt/core.h>

#include "board/level_file/words.h"

namespace boltara {

std::string Terse(float number, int decimals) {
  std::string text = fmt::format("{:.{}f}", std::abs(number), decimals);
  // With two decimals, 0.5 goes from "0.50" to "0.5" to ".5", and 3 from "3.00" to "3." to "3".
  text.erase(text.find_last_not_of('0') + 1);
  text.erase(0, text.find_first_not_of('0'));
  if (text.ends_with('.')) text.pop_back();
  // -0.001 rounds to "0.00" and is stripped to nothing, so it becomes a plain "0" without a minus
  // sign.
  if (text.empty()) return "0";
  return number < 0 ? "-" + text : text;
}

std::string Terse(Vec3 vector, int decimals) {
  return fmt::format("{},{},{}", Terse(vector.x, decimals), Terse(vector.y, decimals),
                     Terse(vector.z, decimals));
}

std::string TerseDirection(Vec3 direction, int decimals) {
  const std::string_view side = SideName(direction);
  return side.empty() ? Terse(direction, decimals) : std::string(side);
}

std::string Describe(const Seat& seat, const std::string& culpritName) {
  // An offset shorter than 0.01 gives no usable direction, so the advice is left out.
  const std::string move = glm::length(seat.away) < 0.01f
                               ? ""
                               : "; move it towards " + TerseDirection(Normalized(seat.away), 1);
  switch (seat.fault) {
    case Seat::Fault::None:
      return "sits well";
    case Seat::Fault::OffSurface:
      return "is not on the surface";
    case Seat::Fault::NotFlat:
      return "hangs over an edge or too tight a curve" + move;
    case Seat::Fault::TooThin:
      return fmt::format("is in material only {} thick", Terse(seat.thickness));
    case Seat::Fault::UnderOwnBody:
      return "lies under its own part" + move;
    case Seat::Fault::HalfCovered:
      return fmt::format("is neither clear of {} nor clearly under it{}", culpritName, move);
    case Seat::Fault::PokesThrough:
      return fmt::format("pokes through {}, which is too thin to hide it", culpritName);
  }
  return {};
}

}  // namespace boltara
