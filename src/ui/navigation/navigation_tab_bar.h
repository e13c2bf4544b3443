#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class BaseNavigationScrollSnapBehaviour;
class Image;
class Text;

// The look of one tab. As it stands, that of one which is not selected.
struct FATabBarEffect {
  float FlexibleWidth = 1;
  int PaddingTop = 0, PaddingBottom = 0;
  float TitlePreferedHeight = 0, TitleFlexibleHeight = 0, TitleAlpha = 0;
};

// One tab: a column of its icons over its title.
class NavigationTabBarItem final : public Component {
 public:
  void ApplyEffect(const FATabBarEffect& effect);

  Ref<Image> iconInActive, iconActive;
  Ref<Text> title;
  float titleDisappearAlphaThreshold = 0.5f;
};

// A row of tabs that follows a pager: the tab of the page that comes in widens and shows its title,
// and a highlight slides under it.
class NavigationTabBar final : public Component {
 public:
  // A child of the row that the row does not place.
  Ref<Node> selector;
  // In the order of the pages; at least two.
  std::vector<Ref<NavigationTabBarItem>> buttons;
  Ref<BaseNavigationScrollSnapBehaviour> scrollSnapRect;

  float selectedBtnFlexibleWidth = 1.5f;
  int selectedBtnPaddingTop = -30, selectedBtnPaddingBottom = 10;
  float titlePreferedHeight = 15;
  // How far the highlight reaches below the bar, above it, and to both sides of its tab together.
  float selectorImageAddedHeight = 200;
  float selectorImageOffset = 50;
  float selectorImageWidthBonus = 25;
  Vec2 selectorImagePivotBonus{0};

 protected:
  void OnStart() override;

 private:
  void OnScrolled(float percentage);
  void ResetTabItems(int selectedPage);
  // The page counts in fractions: 0.5 is half way from the first to the second.
  void ShowPage(float page);
  FATabBarEffect EffectAt(float selection) const;
  void PlaceSelector(float left);
  float LeftEdge(int page) const;
};

}  // namespace boltara
