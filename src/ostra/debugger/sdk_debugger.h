#pragma once

namespace boltara::ostra {

struct SdkDebugger {
  // Opens the debugger canvas, or brings back the one that is open.
  static void Show();
};

// A view of the ad units that a game may register with the SDK; the SDK itself has none.
class IAdVisualizer {
 public:
  virtual ~IAdVisualizer() = default;

  virtual void Show() = 0;
};

}  // namespace boltara::ostra
