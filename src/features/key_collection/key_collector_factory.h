#pragma once

#include <array>

#include "contracts/live_events.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {
class Dovez;
}

namespace boltara::KeyCollection {

// Puts keys on a freshly built normal level, each on a screw of its own, while the event runs.
class KeyCollector_Factory final : public Component,
                                   public IInGameEventImplement,
                                   public Needs<IKeyCollectorGameBridge> {
 public:
  static constexpr int StartLevel = 16;
  // The keys of five levels in a row, from the start level on; 31 in all.
  static constexpr std::array<int, 5> Configs{3, 5, 8, 6, 9};

  static int GetKeyCount(int playingLevel);

  void Init(IKeyCollectorGameBridge& counter) override { _counter = &counter; }
  void ImplementEvent() override;

 private:
  void InsKey(Dovez& screw);

  IKeyCollectorGameBridge* _counter = nullptr;
};

}  // namespace boltara::KeyCollection
