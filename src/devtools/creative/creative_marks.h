#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

// Marks for recording footage of a level, put into the level scene.
namespace boltara {

class Image;
class Node;

// UI that the creative category's switch hides and shows.
class ToggleUIObject final : public Component {};

// A plain green backdrop for keying, hidden until it is switched on.
class GreenScreen final : public Component {
 public:
  Ref<Node> greenContainer;

  void ToggleActivate();

 protected:
  void OnCreate() override;
};

// The picture behind the board. One chosen by a tester stays for every later level of the run.
class GameBackground final : public Component {
 public:
  static GameBackground* TryGet();

  // A sprite's name; empty for the level's own picture.
  static std::string& OverrideBgName();
  void OverrideBg(const std::string& sprite);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<Image> _image;
};

}  // namespace boltara
