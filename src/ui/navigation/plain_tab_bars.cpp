/*
 * Keeps a pager's buttons in step with the page in view and, for the bar that turns pages by
 * itself, moves on when a timer has filled. Each frame adds to the fill. At 1 the bar scrolls to
 * the next page, which stops the timer, and the end of that scroll starts it again for the page
 * after.
 */
#include "ui/navigation/plain_tab_bars.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "ui/buttons/v_button.h"
#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {

namespace {

Image* FirstImageUnder(const Node& button) {
  for (const Node* child : button.Children()) {
    if (auto* image = child->GetInChildren<Image>(Inactive::Include)) return image;
  }
  return nullptr;
}

}  // namespace

void BaseNavigationTabBar::OnStart() {
  ResetTabItems(scrollSnapRect->startingPage);
  scrollSnapRect->onScrollEnded.Subscribe(*this, &BaseNavigationTabBar::OnScrollEnded);
}

void BaseNavigationTabBar::ResetTabItems(int selectedPage) {
  for (int page = 0; page < std::ssize(buttons); ++page) {
    buttons[page]->SetEnabled(page != selectedPage);
  }
}

void AutoSwitchNavigatorTab::OnStart() {
  // With a page count already set, Initialize has subscribed to the pager, so the base's
  // subscription is left out and a scroll's end is not handled twice.
  if (_maxPage == 0) return BaseNavigationTabBar::OnStart();
  ResetTabItems(scrollSnapRect->startingPage);
}

void AutoSwitchNavigatorTab::Initialize(int maxPage) {
  _maxPage = maxPage;
  _timerImages.clear();
  for (int page = 0; page < std::ssize(buttons); ++page) {
    Node& button = buttons[page]->GetNode();
    // A button without an image still gets an entry, so that an index here stays a page number.
    _timerImages.emplace_back(FirstImageUnder(button));
    // A lone page needs no button, and those beyond the page count are hidden: of five buttons
    // with maxPage 3, the first three show.
    button.SetActive(maxPage != 1 && page < maxPage);
  }
  scrollSnapRect->onScrollStarted.Clear();
  scrollSnapRect->onScrollEnded.Clear();
  scrollSnapRect->onScrollStarted.Subscribe(*this, &AutoSwitchNavigatorTab::StopTimer);
  scrollSnapRect->onScrollEnded.Subscribe(*this, &AutoSwitchNavigatorTab::OnScrollEnded);
  ShowFill(0);
  _timerRuns = true;
}

void AutoSwitchNavigatorTab::LerpToPage(int page) {
  StopTimer();
  scrollSnapRect->LerpToPage(page);
}

void AutoSwitchNavigatorTab::OnUpdate() {
  if (!_timerRuns || _maxPage <= 1) return;
  ShowFill(_fillAmount + Time::Delta() / timeToSwitch);
  if (_fillAmount >= 1) LerpToPage(_nextPage);
}

void AutoSwitchNavigatorTab::OnScrollEnded(int page) {
  BaseNavigationTabBar::OnScrollEnded(page);
  if (_maxPage <= 0) return;
  _timerRuns = true;
  // Wraps after the last page: with 3 pages, a scroll that ends on page 2 makes page 0 the next.
  _nextPage = (page + 1) % _maxPage;
}

void AutoSwitchNavigatorTab::StopTimer() {
  _timerRuns = false;
  ShowFill(0);
}

void AutoSwitchNavigatorTab::ShowFill(float amount) {
  _fillAmount = amount;
  for (int page = 0; page < std::ssize(_timerImages); ++page) {
    if (_timerImages[page]) _timerImages[page]->SetFillAmount(page == _nextPage ? amount : 0);
  }
}

}  // namespace boltara
