#pragma once

#include <functional>
#include <string>
#include <vector>

namespace boltara {

class GameSession;

// One picture of the gallery, and the way to it from a fresh install.
struct GalleryScene {
  using Step = std::function<void(GameSession&)>;

  // Takes the steps, which end as the scene begins to come in.
  void Reach(GameSession& game) const;
  // Throws unless the game is showing this scene.
  void Check(GameSession& game) const;
  bool IsPopup() const { return sign.contains("Popup"); }

  std::string name;
  // What proves that it is there: the class of the top popup, or else a text on the screen.
  std::string sign;
  std::vector<Step> steps;
  // From the last step to the picture.
  double seconds = 2;
};

const std::vector<GalleryScene>& GalleryScenes();

}  // namespace boltara
