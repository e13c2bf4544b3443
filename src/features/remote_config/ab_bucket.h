#pragma once

#include "contracts/analytics.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

// Gives the installation a fixed number from 0 to 99, by which experiments split the players.
class ABBucket : public Component, public Needs<IFirebaseService> {
 public:
  void Init(IFirebaseService& analytics) override { _analytics = analytics; }

 private:
  void OnStart() override { _analytics->OnFetchDone().Subscribe(*this, &ABBucket::Report); }
  void Report();

  Ref<IFirebaseService> _analytics;
  PrefsInt _bucket{"ABBucket", -1};
};

}  // namespace boltara
