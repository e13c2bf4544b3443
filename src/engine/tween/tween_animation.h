#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace boltara {

// A tween that a template describes and code plays by its id. Give it a From, so that every play
// starts alike.
class TweenAnimation : public Component {
 public:
  using Maker = std::function<Tween(Node&)>;

  TweenAnimation(std::string id, Maker make) : _id(std::move(id)), _make(std::move(make)) {}
  TweenAnimation(const TweenAnimation& other)
      : Component(other), _id(other._id), _make(other._make) {}

  const std::string& Id() const { return _id; }
  Tween Restart();
  void Kill() { _tween.Kill(); }
  // Jumps to the end, which for a shake is where it began.
  void Complete() { _tween.Complete(); }

  // Each one with that id on the node or below it.
  static void RestartById(const Node& root, std::string_view id);
  static void KillById(const Node& root, std::string_view id);

 private:
  std::string _id;
  Maker _make;
  Tween _tween;
};

}  // namespace boltara
