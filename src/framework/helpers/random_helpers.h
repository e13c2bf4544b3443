#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/rng.h"

namespace boltara {

// Which generator an operation draws from matters: a level is reproducible only as long as nothing
// else draws from the shared one.

namespace ListExtension {

template <class List>
void VSwap(List& list, int i, int j) {
  using std::swap;
  swap(list.at(i), list.at(j));
}

// One draw of the shared generator for each item.
template <class List>
void VShuffle(List& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) VSwap(list, i, SharedRng().Range(i, count));
}

// Re-seeds the shared generator, for every later user too.
template <class List>
void VShuffle(List& list, int seed) {
  SharedRng().Seed(seed);
  VShuffle(list);
}

template <class List>
bool VIsNullOrMT(const List& list) {
  if constexpr (requires { list->empty(); }) {
    return !list || list->empty();
  } else {
    return list.empty();
  }
}

}  // namespace ListExtension

namespace GameExtensions {

template <class List>
void Swap(List& list, int i, int j) {
  ListExtension::VSwap(list, i, j);
}

// Shuffles with a private generator.
template <class List>
void MixList(List& list) {
  Rng rng = NewRng();
  for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) Swap(list, i, rng.Range(0, i + 1));
}

}  // namespace GameExtensions

namespace ListExtension {

// Up to that many of the elements, in the order of a private generator.
template <class List>
auto GetRandomElements(const List& list, int elementsCount) {
  std::vector<typename List::value_type> elements(list.begin(), list.end());
  GameExtensions::MixList(elements);
  const int kept = std::clamp(elementsCount, 0, static_cast<int>(elements.size()));
  elements.erase(elements.begin() + kept, elements.end());
  return elements;
}

template <class List>
std::vector<int> GetRandomElementsIndex(const List& list, int elementsCount) {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) indices.push_back(i);
  return GetRandomElements(indices, elementsCount);
}

}  // namespace ListExtension

namespace GameHelper {

// By the shared generator; throws std::out_of_range for an empty list.
template <class List>
List::value_type RandomValue(const List& list) {
  return list.at(SharedRng().Range(0, static_cast<int>(list.size())));
}

// Picks an id by its percentage, with the shared generator; 0 for whatever they leave of 100.
int Random(std::span<const std::pair<int, float>> idsAndWeights);

// That many true values among the total, mixed by a private generator.
std::vector<bool> RandomWithValueControl(int numTrue, int numTotal);

}  // namespace GameHelper

}  // namespace boltara
