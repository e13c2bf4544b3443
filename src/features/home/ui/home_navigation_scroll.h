/*
 * Offers the home screen's pager to other features through IHomeNavigationScroll. Requests for a
 * page become LerpToPage with a fixed index, and questions about the page compare CurrentPage with
 * the same index.
 */
#pragma once

#include "contracts/home_navigation.h"
#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {

// The pager of the home screen.
class HomeNavigationScrollSnapBehaviour final : public BaseNavigationScrollSnapBehaviour,
                                                public IHomeNavigationScroll {
 public:
  // Must match the order in which PageStrip adds its pages. The tab bar passes these numbers too,
  // so its third tab goes to page 2, the daily page.
  static constexpr int ShopPageIndex = 0, HomePageIndex = 1, DailyPageIndex = 2;

  void SetToHomePage() override { LerpToPage(HomePageIndex); }
  void SetToShopPage() override { LerpToPage(ShopPageIndex); }
  void SetToDailyPage() override { LerpToPage(DailyPageIndex); }
  Subscription RegisterScrollEnded(const Object& owner,
                                   std::function<void(int)> listener) override {
    return onScrollEnded.Subscribe(owner, std::move(listener));
  }
  bool IsAtHomePageNow() const override { return CurrentPage() == HomePageIndex; }
  bool IsAtShopPageNow() const override { return CurrentPage() == ShopPageIndex; }
  bool IsAtDailyPageNow() const override { return CurrentPage() == DailyPageIndex; }
};

}  // namespace boltara
