#pragma once

#include <vector>

#include "contracts/lives.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace boltara {

class Text;

// An event's row in the warning of the timed events. It hides itself when it has nothing to lose.
class WarningLose_LiveOpsItem : public Component {
 public:
  virtual int GetAmount() const = 0;
  virtual bool CanWarning() const = 0;

  Ref<Text> txtValue;

 protected:
  void OnStart() override;
};

// A row of a ConcaveLoseWarning.
class ILoseLost {
 public:
  virtual ~ILoseLost() = default;
  virtual bool CanLost() const = 0;
  virtual void Lost() = 0;
  virtual void Active(bool active) = 0;
};

class LiveSystem_LostLose final : public Component, public ILoseLost {
 public:
  bool CanLost() const override { return ILiveService::Service().CanWarningLostLive(); }
  void Lost() override { ILiveService::Service().DecreaseLive(); }
  void Active(bool active) override { GetNode().SetActive(active); }
};

// A panel that shows those of the rows below it that have something to lose.
class ConcaveLoseWarning final : public Component {
 public:
  bool CanLost() const;
  void Lost();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<ILoseLost>> _loseLosts;
};

}  // namespace boltara
