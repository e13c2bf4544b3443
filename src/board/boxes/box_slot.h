#pragma once

#include <functional>
#include <vector>

#include "contracts/board_colors.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace boltara {

class Box;

// The place of one box. An advertisement slot stays locked until the player pays for it.
class BoxSlot : public Component, public IClickHandler {
 public:
  using Callback = std::function<void(BoxSlot&)>;

  // The box stands in the slot before the first wait. A first box does not fly in.
  Task<> CreateBox(eColorType color, std::vector<EDovezShape> shapes, bool isFirstBox);
  bool IsCreatingBox() const { return _isCreatingBox; }
  Box* LinkBox() const { return _linkBox.Get(); }
  eColorType LastColor() const { return _lastColor; }
  void OnCompleted(Box& box);
  void SetOnBoxComplete(Callback callback) { _onBoxComplete = std::move(callback); }

  bool IsBoxAds() const { return isSlotAds; }
  bool IsUnlocked() const { return !isSlotAds || _isUnlockAds; }
  // Does nothing to a slot that is open.
  void Unlock();
  Subscription RegisterOnUnlockAds(const Object& owner, Callback callback);
  void UpdateUnlockAdsState();
  void OnPointerClick(const PointerEvent& pointer) override;

  void PrepareIntro();
  // From the left for -1, from the right for 1.
  Task<> PlayIntro(int direction);
  void ForceIntro();
  void ResetHandle();

  Ref<Node> container;
  // The badge of a locked slot.
  Ref<Node> containerAds;
  bool isSlotAds = false;

 protected:
  void OnStart() override { UpdateUnlockAdsState(); }

 private:
  void RemoveBox();

  Ref<Box> _linkBox;
  eColorType _lastColor = eColorType::None;
  bool _isUnlockAds = false;
  bool _isCreatingBox = false;
  Signal<BoxSlot&> _onUnlockAds;
  Callback _onBoxComplete;
};

}  // namespace boltara
