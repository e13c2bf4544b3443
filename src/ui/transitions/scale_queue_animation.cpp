/*
 * Switches its nodes off, then on again in turn, each growing from nothing.
 */
#include "ui/transitions/scale_queue_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kPopSeconds = 0.6f;
constexpr double kStaggerSeconds = 0.17;

}  // namespace

void ScaleQueueAnimation::Prepare() {
  for (const Ref<Node>& element : components) element->SetActive(false);
}

Task<> ScaleQueueAnimation::PlayAsync() {
  // A copy, since the list may change during the waits.
  for (const Ref<Node>& element : std::vector(components)) {
    element->SetActive(true);
    tween::Scale(*element, 1, kPopSeconds).SetEase(Ease::OutBack).From(0.0f);
    // Shorter than the 0.6 seconds of growth, so up to four nodes grow at once.
    co_await Delay(kStaggerSeconds);
  }
}

}  // namespace boltara
