#include "bench/bench_game.h"
#include "bench/figures.h"
#include "gallery/gallery_scenes.h"
#include "session/game_session.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

// Times a game's frames, and keeps the worst since a popup of one class began to open.
class OpeningWatch : public Object {
 public:
  OpeningWatch(GameSession& game, std::string popup) : _game(game), _popup(std::move(popup)) {
    game.onStarted.Subscribe(*this, [this] {
      _game.driver->onStepping.Subscribe(*this, [this] { _start = ThreadMilliseconds(); });
      _game.driver->onStepped.Subscribe(*this, [this] { EndFrame(); });
    });
  }

  double Worst() const {
    if (!_openedAt) throw std::runtime_error("it did not open");
    // A popup is built a frame or two before it counts as open.
    constexpr size_t kLead = 2;
    return *std::max_element(_times.begin() + (*_openedAt - kLead), _times.end());
  }

 private:
  void EndFrame() {
    _game.driver->GetRenderer().Prepare();
    _times.push_back(ThreadMilliseconds() - _start);
    if (!_openedAt && IsOpen()) _openedAt = _times.size() - 1;
  }

  bool IsOpen() const {
    const IPopupContainer* stack = IPopupContainer::TryGet();
    return stack && std::ranges::any_of(stack->ActivePopups(), [this](const Popup* popup) {
             return TypeName(typeid(*popup)) == _popup;
           });
  }

  GameSession& _game;
  std::string _popup;
  double _start = 0;
  FrameTimes _times;
  std::optional<size_t> _openedAt;
};

// Its first opening in a run, when none of its pictures and letters has been drawn yet.
Figures Open(const GalleryScene& scene) {
  GameSession game;
  OpeningWatch watch(game, scene.sign);
  scene.Reach(game);
  game.Wait(scene.seconds);
  return {{"worst_frame_ms", watch.Worst()}};
}

}  // namespace

void AddPopupFigures() {
  for (const GalleryScene& scene : GalleryScenes()) {
    if (!scene.IsPopup()) continue;
    AddFigures("OpenPopup/" + scene.name, [&scene] { return Open(scene); });
  }
}

}  // namespace boltara
