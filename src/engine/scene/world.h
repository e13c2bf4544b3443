#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace boltara::detail {

// Holds the scene roots, takes the components through each frame, and destroys at its end.
class World : public Object {
 public:
  World();
  ~World() override;

  Node& AddRoot(std::string name, const NodeBuilder& build);
  std::span<Node* const> Roots() const { return _roots; }

  void StartUnder(const Node& node);
  void AddLive(Component& component);
  void RemoveLive(Component& component);
  void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  // Keeps a destroyed object's memory until no destruction is in progress.
  void Bury(std::shared_ptr<Object> object);

  void NoteChange() { ++_version; }
  unsigned Version() const { return _version; }
  void NoteMove() { ++_placementVersion; }
  unsigned PlacementVersion() const { return _placementVersion; }

  template <class Step>
  static void Guard(Component& component, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      LogStepFailure(component, error);
    }
  }

 private:
  static void LogStepFailure(Component& component, const std::exception& error);
  template <class Step>
  void ForEachLive(Step step);
  void StartNewComponents();
  void Update(void (Component::*step)());
  void DestroyDoomed();
  void DestroyNow(Node& node);
  void DestroyEverything();
  void CloseGaps();

  std::vector<Node*> _roots;
  std::vector<Component*> _live;  // In order of enabling; null where one has left.
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::shared_ptr<Object>> _buried;
  unsigned _version = 0;
  unsigned _placementVersion = 0;
  bool _hasGaps = false;
};

}  // namespace boltara::detail
