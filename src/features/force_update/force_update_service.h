#pragma once

#include "contracts/analytics.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/services/needs.h"

namespace boltara {

// Once at each start, stops a build that is older than the operators allow.
class ForceUpdateService final : public Component, public Needs<IFirebaseService> {
 public:
  static constexpr const char* ForceUpdateKey = "force_update_config";

  void Init(IFirebaseService& remote) override { _firebaseService = &remote; }

  static void OpenStore();
  // For developers: puts the remote value that suits this build on the clipboard.
  static void GetUpdateData();

 protected:
  void OnStart() override { Run(ForceUpdateCheck()); }

 private:
  Task<> ForceUpdateCheck();

  IFirebaseService* _firebaseService = nullptr;
};

}  // namespace boltara
