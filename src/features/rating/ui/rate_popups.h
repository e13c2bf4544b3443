#pragma once

#include <optional>
#include <vector>

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class TextField;

class StarRateItem final : public Component, public IClickHandler {
 public:
  static constexpr int kMostStars = 5;

  void SetLight(bool on);
  void OnPointerClick(const PointerEvent&) override { onSelect.Raise(starCount); }

  int starCount = 0;
  Ref<Node> light;
  Signal<int> onSelect;
};

// Each of the three popups calls back once it has gone, whatever closed it: the win waits for that.

struct RateStep1Data {
  std::function<void(int)> onRate;
  Action onClose;
};

// Five stars to choose from.
class PopupRateStep1 final : public PopupT<RateStep1Data> {
 public:
  std::vector<Ref<StarRateItem>> Stars;
  Ref<VButton> btnClose;

 protected:
  void OnAwake() override;
  void EndExit() override;

 private:
  void Choose(int stars);

  std::optional<int> _chosen;
};

struct RateStep2Data {
  int starCount = 0;
  Action onSubmit, onClose;
};

// Room for a comment, which goes nowhere.
class PopupRateStep2 final : public PopupT<RateStep2Data> {
 public:
  std::vector<Ref<StarRateItem>> Stars;
  Ref<VButton> btnClose, btnSubmit;
  Ref<TextField> inputField;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  bool _isSubmitted = false;
};

// The thanks.
class PopupRateStep3 final : public PopupT<Action> {
 protected:
  void EndExit() override;
};

void BuildRateStep1(PopupRateStep1& popup);
void BuildRateStep2(PopupRateStep2& popup);
void BuildRateStep3(PopupRateStep3& popup);

}  // namespace boltara
