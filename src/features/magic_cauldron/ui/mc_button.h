#pragma once

#include "contracts/magic_cauldron.h"
#include "contracts/menu.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/element.h"

namespace boltara {

class CurrencyAttractionMoveFast;
class GreyscaleImage;
class Image;
class Text;

namespace MagicCauldron {

class IMagicCauldronButton : public IService<IMagicCauldronButton> {
 public:
  // Jam won since the home screen last showed it waits to fly in.
  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The home button: the pot of the present stage, the time left, and a notice when the jam covers
// a whole row or a run waits to be ended.
class MagicCauldronButton final : public VButton,
                                  public IMagicCauldronButton,
                                  public Needs<IMagicCauldronService> {
 public:
  static constexpr float kPushedScale = 1.1f;
  static constexpr float kPushedSeconds = 0.2f;

  void Init(IMagicCauldronService& service) override { _service = &service; }
  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  Ref<Image> iconImg;
  Ref<Text> _TxtTime;
  Ref<Node> _IWTNoti;
  Ref<CurrencyAttractionMoveFast> iconAttraction;
  std::vector<Ref<GreyscaleImage>> _GreyIms;

 protected:
  void OnStart() override;
  void OnClick() override;

 private:
  void ActiveButton() { GetNode().SetActive(true); }
  void OnEnded() { GetNode().SetActive(false); }
  void UpdateTime(int seconds);
  void UpdateNoti(bool show);
  void OnCheckNotEnoughtLevel(bool locked);

  IMagicCauldronService* _service = nullptr;
};

// The button's turn in the home screen's button animations.
// The button comes with the home screen's slots, so it is looked for when its turn comes.
class MagicCauldronButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override;
  Task<> ShowEvent() override;

  int _Priority = 0;
};

Element CauldronHomeButton();

}  // namespace MagicCauldron
}  // namespace boltara
