#pragma once

#include "engine/canvas/scroll_view.h"

namespace boltara {

// A row of screens, each as large as the node, that comes to rest on one of them.
class HorizontalScrollSnap : public ScrollView {
 public:
  // An empty node at the end of the row.
  Node& AddScreen();
  // For screens that were put into the content, or taken out of it, by hand.
  void LayOutScreens();
  int ScreenCount() const;
  // The one that it rests on or is moving to.
  int CurrentScreen() const { return _screen; }

  void GoToScreen(int screen);
  void JumpToFirstScreen();
  // After the last comes the first. It does nothing while a finger holds the row.
  void NextScreen();

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  float snapSeconds = 0.35f;
  Signal<int> onScreenChanged;

 private:
  float ScreenWidth() const;

  int _screen = 0;
};

// Turns its node's HorizontalScrollSnap on by itself.
class AutoScrollHorizontalSnap : public Component {
 public:
  float scrollInterval = 2;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Ref<HorizontalScrollSnap> _snap;
  double _lastTimeScroll = 0;
};

}  // namespace boltara
