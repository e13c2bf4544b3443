/*
 * Keeps node builders by slot name in one shared table and runs a slot's builders on the parent
 * given to Fill.
 */
#include "framework/slots/slots.h"

#include <map>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Fillers {
  std::map<std::string, std::multimap<int, NodeBuilder>> bySlot;
};

}  // namespace

void Slots::Add(const std::string& slot, NodeBuilder build, int order) {
  Global<Fillers>().bySlot[slot].emplace(order, std::move(build));
}

void Slots::Fill(const std::string& slot, Node& parent) {
  // A slot that nobody has added to gets an empty entry here, so nothing is built.
  for (const auto& [order, build] : Global<Fillers>().bySlot[slot]) build(parent);
}

}  // namespace boltara
