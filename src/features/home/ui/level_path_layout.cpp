/*
 * Lays out the level path as a scrolling list of planks and stops. StopPlace alone decides where
 * stops lie, and the planks and the length of the content are worked out from it, so a change
 * there moves everything together. Each stop carries all five looks, hidden, and binds them to its
 * UILevelItem, which picks one when ScrollLevel sets the levels.
 */
#include <cmath>

#include "features/home/ui/level_path.h"
#include "features/home/ui/menu_layout.h"
#include "ui/navigation/navigation_scroll_rect.h"
#include "ui/theme/theme.h"
#include "ui/widgets/curved_text.h"

namespace boltara {

namespace {

constexpr int kStops = 12;
constexpr float kFirstStop = 350;
constexpr float kStep = 262;
// The first stop is the largest, and so needs a longer step.
constexpr float kFirstStepExtra = 40;
constexpr float kSwing = 104;
constexpr float kAboveLastStop = 460;

// From the middle of the path's lower end.
Vec2 StopPlace(int index) {
  // Stop 0 lies in the middle at (0, 350). The others swing from side to side: stop 1 at (104, 350
  // + 40 + 262 = 652), stop 2 at (-104, 914).
  if (index == 0) return {0, kFirstStop};
  return {index % 2 == 1 ? kSwing : -kSwing,
          kFirstStop + kFirstStepExtra + kStep * static_cast<float>(index)};
}

// Joins two places with one picture: as long as the distance, turned to its angle and centred on
// the midpoint. From stop 0 to stop 1 the way is (104, 302), so the plank is about 319 long and
// turned by about 71 degrees.
Element Plank(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return Plate("home/plank")
      .Size(glm::length(way), 64)
      .Rotate(glm::degrees(std::atan2(way.y, way.x)))
      .At(anchor::kBottom, (from + to) / 2.0f);
}

// All sizes are shares of the rim's width, so the same medal serves at 196 and at 272. Each medal
// binds its number to the item's one list of texts, through which SetLevel reaches them all.
Element Medal(UILevelItem& item, Tone tone, float size) {
  return Picture("home/stop_rim", {.width = size})
      .Add(Picture(Toned("round", tone), {.width = size * 0.76f})
               .At(anchor::kCenter, {0, size * 0.01f}),
           Title("", {.size = size * 0.35f, .outline = palette::Dark(tone)})
               .MaxWidth(size * 0.64f)
               .At(anchor::kCenter, {0, size * 0.045f})
               .Bind(item.txtLevels));
}

// "LEVEL" round the top of the rim.
Element Ringed(Element medal, float size) {
  // The round picture has a radius of 0.38 of the size, half of 0.76, so a text radius of 0.385
  // puts the word just outside it, on the rim.
  return medal.Add(
      Label("LEVEL", {.size = size * 0.125f, .wrap = false})
          .At(anchor::kCenter)
          .Do([size](Node& node) { node.Add<CircularText>().SetRadius(size * 0.385f); }));
}

Element Skulled(Element medal) {
  return medal.Add(Icon("icon/skull", 84).Rotate(-14).At(anchor::kTopRight, {-26, -28}));
}

// The player's own hard level has its word on the play button instead.
Element MarkedHard(Element medal) {
  return Skulled(medal.Add(Tag("HARD", Tone::Purple).At(anchor::kBottom, {0, 14})));
}

// Every look starts hidden, so a stop shows nothing until SetLevel has run. The stack keeps the
// smaller size for all of them, and the two current looks reach beyond it.
Element Stop(UILevelItem& item) {
  constexpr float kSize = 196, kCurrentSize = 272;
  const auto current = [](Element medal) {
    return Glow(Ringed(std::move(medal), kCurrentSize).Pulse(0.04f, 1.6f),
                {.size = 600, .color = Rgba::Hex(0xfff6a8)});
  };
  return Stack({kSize, kSize}, Medal(item, Tone::Grey, kSize).Hidden().Bind(item.containerPass),
               Medal(item, Tone::Blue, kSize).Hidden().Bind(item.containerNext),
               MarkedHard(Medal(item, Tone::Red, kSize)).Hidden().Bind(item.containerHard),
               current(Medal(item, Tone::Green, kCurrentSize)).Hidden().Bind(item.containerCurrent),
               current(Skulled(Medal(item, Tone::Red, kCurrentSize)))
                   .Hidden()
                   .Bind(item.containerCurrentHard));
}

Element PathLayout(ScrollLevel& path) {
  // The first plank starts at the lower end of the path, where there is no stop before it.
  const auto plank = [](int i) { return Plank(i > 0 ? StopPlace(i - 1) : Vec2(0), StopPlace(i)); };
  const auto stop = [&path](int i) {
    // Bound from the bottom up, so levels.front() is the lowest stop, which gets the player's
    // level.
    return Widget<UILevelItem>("Level", Stop).At(anchor::kBottom, StopPlace(i)).Bind(path.levels);
  };
  // With 12 stops the last lies at 3272 and the content is 3732 long. The two planks beyond it end
  // at 3534 and 3796, so the path runs on past the upper end instead of breaking off.
  const float length = StopPlace(kStops - 1).y + kAboveLastStop;
  return ScrollList<NavigationScrollRect>({.padding = {}}, Spacer(length),
                                          Repeat(kStops + 2, plank), Repeat(kStops, stop))
      .Bind(path.scrollRect)
      .Set<ScrollView>([length](ScrollView& view) {
        // Held at the bottom, the player's level stays in sight when a banner takes room away.
        view.content->UiRect().SetAnchors({0, 0}, {1, 0}).SetAnchoredPosition({0, length});
      });
}

}  // namespace

Element LevelPath() { return Widget<ScrollLevel>("LevelPath", PathLayout); }

}  // namespace boltara
