#include "engine/core/global.h"

#include <vector>

namespace boltara::detail {
namespace {

std::vector<std::function<void()>>& Destroyers() {
  static std::vector<std::function<void()>> destroyers;
  return destroyers;
}

}  // namespace

void AtShutdown(std::function<void()> destroy) { Destroyers().push_back(std::move(destroy)); }

void DestroyGlobals() {
  // A destructor may bring an earlier global back; it then joins the end of the list.
  while (!Destroyers().empty()) {
    const auto destroy = std::move(Destroyers().back());
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace boltara::detail
