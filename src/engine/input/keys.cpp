/*
 * Collects key presses and releases between frames and folds them, once per input phase, into the
 * sets that the getters test.
 */
#include "engine/input/keys.h"

#include <bitset>
#include <cctype>
#include <climits>

#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/core/object.h"

namespace boltara {
namespace {

using KeySet = std::bitset<UCHAR_MAX + 1>;

class KeyState : public Object {
 public:
  KeyState() { Engine::On(Phase::Input).Subscribe(*this, &KeyState::BeginFrame); }

  KeySet queuedDown, queuedUp, held, wentDown;

 private:
  void BeginFrame() {
    // A repeated Down for a key already held is no new press.
    wentDown = queuedDown & ~held;
    held |= queuedDown;
    // A key that went down and up between two frames is down for one frame.
    held &= ~(queuedUp & ~wentDown);
    // A release of a key that went down just now is kept for the next frame; the others are done.
    queuedUp &= wentDown;
    queuedDown.reset();
  }
};

std::size_t Index(char key) {
  // The casts keep a negative char within 0 to 255.
  return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(key)));
}

}  // namespace

void Keys::QueueDown(char key) { Global<KeyState>().queuedDown.set(Index(key)); }

void Keys::QueueUp(char key) { Global<KeyState>().queuedUp.set(Index(key)); }

bool Keys::GetKey(char key) { return Global<KeyState>().held.test(Index(key)); }

bool Keys::GetKeyDown(char key) { return Global<KeyState>().wentDown.test(Index(key)); }

}  // namespace boltara
