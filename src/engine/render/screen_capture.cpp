/*
 * Holds one lent picture source in a global slot, where a new loan replaces the former one, and
 * calls it for as long as its owner lives.
 */
#include "engine/render/screen_capture.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/object.h"

namespace boltara {
namespace {

struct Lent {
  std::weak_ptr<const Lifetime> owner;
  ScreenCapture::Source source;

  bool IsLive() const {
    const auto lifetime = owner.lock();
    // The record may outlast its object, so both are checked.
    return lifetime && lifetime->object && source;
  }
};

}  // namespace

void ScreenCapture::Lend(const Object& owner, Source source) {
  Global<Lent>() = {owner.GetLifetime(), std::move(source)};
}

bool ScreenCapture::IsAvailable() { return Global<Lent>().IsLive(); }

Screenshot ScreenCapture::Take(int scale) {
  if (!IsAvailable()) throw std::runtime_error("Nothing draws the screen to capture");
  return Global<Lent>().source(scale);
}

}  // namespace boltara
