/*
 * Keeps two tallies that move apart: the screws of each colour, which leave when completed, and
 * the holes still owed to each colour, which shrink as soon as a box is made. The lists are sorted
 * by difficulty, so the first few screws stand for the next box.
 */
#include "board/generator/color_ledger.h"

#include "board/boxes/box.h"
#include "board/dovez/dovez.h"
#include "framework/helpers/random_helpers.h"

namespace boltara {

void ColorLedger::Reset(const DovezList& screws) {
  *this = {};
  for (const Ref<Dovez>& screw : screws) {
    if (!screw) continue;
    ++_total;
    _screws[screw->Color()].push_back(screw);
    const auto need = std::ranges::find(_needs, screw->Color(), &Need::color);
    if (need == _needs.end()) {
      _needs.push_back({screw->Color(), 1});
    } else {
      ++need->holes;
    }
  }
  Sort();
}

void ColorLedger::Sort() {
  // Parked screws score 0 as free ones do, and go before them: a new box must fit them first.
  const auto rank = [](const Ref<Dovez>& screw) {
    // False sorts before true, so a screw that is not idle leads among equal scores. The instance
    // id settles the rest, which keeps the order the same from run to run for equal ids.
    return std::tuple(screw->DovezScore(), screw->State() == DovezState::Idle, screw->InstanceId());
  };
  for (auto& [color, screws] : _screws) {
    // Destroyed screws go first, as the ranking reads through each reference.
    std::erase(screws, nullptr);
    std::ranges::sort(screws, {}, rank);
  }
}

std::vector<eColorType> ColorLedger::Colors() const {
  std::vector<eColorType> colors;
  for (const auto& [color, screws] : _screws) colors.push_back(color);
  return colors;
}

void ColorLedger::Complete(const Dovez& screw) {
  ++_completed;
  // An emptied list stays in the map, so ScrewsOf still finds the colour instead of throwing.
  std::erase(_screws[screw.Color()], &screw);
  Sort();
}

void ColorLedger::Provide(eColorType color, int holes) {
  for (Need& need : _needs) {
    if (need.color == color) need.holes -= holes;
  }
  std::erase_if(_needs, [](const Need& need) { return need.holes <= 0; });
  ListExtension::VShuffle(_needs);
}

int ColorLedger::HolesToFill() const {
  int sum = 0;
  for (const Need& need : _needs) sum += need.holes;
  return sum;
}

float ColorLedger::Progress() const {
  return _total == 0 ? 0 : static_cast<float>(_completed) / static_cast<float>(_total);
}

std::span<const Ref<Dovez>> ColorLedger::EasiestOf(eColorType color) const {
  const DovezList& screws = ScrewsOf(color);
  // The span looks into the ledger's own list, so it must not be kept across Sort, Complete or
  // Reset.
  return std::span(screws).first(std::min<size_t>(screws.size(), Box::kMostHoles));
}

float ColorLedger::ColorPoint(eColorType color) const {
  _cacheBlock.clear();
  float hidden = 0;
  for (const Ref<Dovez>& screw : EasiestOf(color)) {
    if (!screw) continue;
    hidden += screw->HiddenScore();
    for (const Ref<Dovez>& blocker : screw->BlockScrews()) {
      // A blocker shared by several screws counts once. Hidden scores of 0.5 in all and two
      // distinct blockers of other colours give 2.5.
      if (blocker && blocker->Color() != color && !std::ranges::count(_cacheBlock, blocker.Get())) {
        _cacheBlock.push_back(blocker.Get());
      }
    }
  }
  return hidden + static_cast<float>(_cacheBlock.size());
}

std::map<eColorType, float> ColorLedger::ColorPoints() const {
  std::map<eColorType, float> points;
  for (const auto& [color, screws] : _screws) points[color] = ColorPoint(color);
  return points;
}

}  // namespace boltara
