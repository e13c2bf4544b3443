#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/theme/element.h"

namespace boltara {

class HorizontalScrollSnap;

class IBundleScroll {
 public:
  virtual ~IBundleScroll() = default;

  virtual void LoadBundles() = 0;
};

// The carousel of the offers that are running. Several take turns until a finger holds them.
class BundlesScrollHZ final : public Component, public IBundleScroll, public IPressHandler {
 public:
  void LoadBundles() override;

  void OnPointerDown(const PointerEvent&) override { _isCancel = true; }
  void OnPointerUp(const PointerEvent&) override;

  Ref<Node> _OBKeepOffer, _OBStarterPack, _OBBattlePassOffer;
  // An offer lies in the first while it is alone or hidden, else in the pager's content.
  Ref<Node> _ParentBundle, _ParentMultiBundle;
  Ref<Node> _OBMultiBundle;
  Ref<HorizontalScrollSnap> pager;
  std::vector<Ref<Node>> _pageMap;
  // Lit on the marker of the page that shows.
  std::vector<Ref<Node>> pageLights;

 protected:
  void OnCreate() override;
  void OnEnable() override { LoadBundles(); }

 private:
  std::vector<Node*> ShowRunningOffers();
  void FillPager(const std::vector<Node*>& offers);
  void LightMarker(int page);
  void StartAutoScroll();
  Task<> AutoScroll();

  int _maxIndexPage = -1;
  bool _isCancel = false;
  TaskHandle _autoScroll;
};

// It takes no room while there is no offer.
Element OfferCarousel();

}  // namespace boltara
