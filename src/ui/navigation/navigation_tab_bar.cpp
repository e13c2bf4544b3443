/*
 * Blends each tab's look by how near the pager's fractional page is to it, and slides the
 * highlight between the two tabs concerned. The start, a scroll and the end of a glide all lead to
 * ShowPage, so whole and fractional pages take one path. The row must be laid out again before the
 * highlight is placed, because that reads the tabs' new edges.
 */
#include "ui/navigation/navigation_tab_bar.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {

void NavigationTabBarItem::ApplyEffect(const FATabBarEffect& effect) {
  GetNode().GetOrAdd<LayoutElement>().flexible.x = effect.FlexibleWidth;
  GetNode().Get<LinearLayout>()->padding = {.top = static_cast<float>(effect.PaddingTop),
                                            .bottom = static_cast<float>(effect.PaddingBottom)};
  auto& titleElement = title->GetNode().GetOrAdd<LayoutElement>();
  titleElement.preferred.y = effect.TitlePreferedHeight;
  titleElement.flexible.y = effect.TitleFlexibleHeight;

  // At or below the threshold the title is hidden outright, and the active icon with it, as it
  // takes the same colour.
  title->color.a = effect.TitleAlpha > titleDisappearAlphaThreshold ? effect.TitleAlpha : 0;
  iconActive->color = title->color;
  iconInActive->color = title->color.WithAlpha(1 - effect.TitleAlpha);
}

void NavigationTabBar::OnStart() {
  ResetTabItems(scrollSnapRect->startingPage);
  scrollSnapRect->onScrolledPercentage.Subscribe(*this, &NavigationTabBar::OnScrolled);
  scrollSnapRect->onScrollEnded.Subscribe(*this, &NavigationTabBar::ResetTabItems);
}

void NavigationTabBar::OnScrolled(float percentage) {
  // With four tabs, a percentage of 0.5 is page 1.5.
  ShowPage(percentage * static_cast<float>(buttons.size() - 1));
}

void NavigationTabBar::ResetTabItems(int selectedPage) {
  ShowPage(static_cast<float>(selectedPage));
}

void NavigationTabBar::ShowPage(float page) {
  const int count = static_cast<int>(buttons.size());
  for (int tab = 0; tab < count; ++tab) {
    // At page 1.25, tab 1 is selected by 0.75, tab 2 by 0.25 and the rest not at all.
    buttons[tab]->ApplyEffect(EffectAt(Clamp01(1 - std::abs(page - static_cast<float>(tab)))));
  }
  Layout::Rebuild(GetNode());
  // Stops one short of the last tab so that from + 1 exists: with three tabs, page 2 gives from 1
  // and a blend of 1.
  const int from = std::clamp(static_cast<int>(page), 0, count - 2);
  PlaceSelector(Lerp(LeftEdge(from), LeftEdge(from + 1), page - static_cast<float>(from)));
}

FATabBarEffect NavigationTabBar::EffectAt(float selection) const {
  const auto share = [=](int padding) {
    return static_cast<int>(static_cast<float>(padding) * selection);
  };
  return {.FlexibleWidth = Lerp(1.0f, selectedBtnFlexibleWidth, selection),
          .PaddingTop = share(selectedBtnPaddingTop),
          .PaddingBottom = share(selectedBtnPaddingBottom),
          .TitlePreferedHeight = titlePreferedHeight * selection,
          .TitleFlexibleHeight = selection,
          .TitleAlpha = selection};
}

void NavigationTabBar::PlaceSelector(float left) {
  const Vec2 bar = GetNode().UiRect().Size();
  // Neighbouring tabs exchange the extra width during a scroll, so the total holds: with 1.5 and
  // four tabs, the selected one has 1.5 of 4.5, a third of the bar.
  const float shares = selectedBtnFlexibleWidth + static_cast<float>(buttons.size() - 1);
  const Vec2 size{bar.x * selectedBtnFlexibleWidth / shares + selectorImageWidthBonus,
                  bar.y + selectorImageOffset + selectorImageAddedHeight};
  const Vec2 pivot = Vec2(0.5f) + selectorImagePivotBonus;
  // The pivot cancels out along x: the highlight's left edge lies half the width bonus before the
  // given edge.
  selector->UiRect().SetAnchor({0, 0.5f}).SetPivot(pivot).SetSizeDelta(size).SetAnchoredPosition(
      {left + size.x * pivot.x - selectorImageWidthBonus / 2,
       (selectorImageOffset - selectorImageAddedHeight) / 2});
}

float NavigationTabBar::LeftEdge(int page) const {
  const RectTransform& tab = buttons[page]->GetNode().UiRect();
  return tab.AnchoredPosition().x + tab.LocalRect().min.x;
}

}  // namespace boltara
