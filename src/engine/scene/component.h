#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/task/task_owner.h"

namespace boltara {

class Node;
namespace detail {
class World;
}

// A component that is handed its services before it is created; see Needs<>.
class IInjected {
 public:
  virtual ~IInjected() = default;
  virtual void Inject() = 0;
};

// A behaviour of a node. In order: injected, created (at the node's first activation), enabled,
// started (before its first frame), updated, late-updated, disabled, destroyed. An error in one of
// these steps is logged and ends that step alone; after a failed injection it counts as destroyed.
//
// Node::Clone copies components with their copy constructors. One that cannot be copied is left
// out; say so with a deleted copy constructor where the compiler cannot tell.
class Component : public TaskOwner {
 public:
  Component();
  Component(const Component& other);
  ~Component() override;

  Node& GetNode() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _live; }
  // Removes this component, not its node, at the end of the frame.
  void Destroy();

  // A timed routine: it also ends when the node is deactivated.
  TaskHandle RunWhileActive(TaskBase task);
  template <std::invocable Lambda>
  TaskHandle RunWhileActive(Lambda lambda) {
    return RunWhileActive(StartLambda(std::move(lambda)));
  }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that was created. The rest of the dying tree is still there.
  virtual void OnDestroy() {}
  // For enabled components: the app goes to the background or returns, or is about to exit.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class detail::World;
  using Copier = std::shared_ptr<Component> (*)(const Component&);

  void InjectOnce();
  void CreateOnce();
  void FollowNodeState();
  void Shutdown();
  void Release();

  std::shared_ptr<Component> _self;  // Until destroyed.
  Node* _node = nullptr;
  Copier _copier = nullptr;
  size_t _updateSlot = 0;
  bool _enabled = true;
  bool _injected = false;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _shutDown = false;
};

}  // namespace boltara
