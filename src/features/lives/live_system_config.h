/*
 * Holds the settings of the lives system and hands them out through an interface, so that users
 * depend neither on the asset nor on its raw record. The getters read the current record at each
 * call, with a switch in memory that can override IsEnable.
 */
#pragma once

#include <algorithm>

#include "framework/config/scriptable_variable.h"

namespace boltara {

struct LiveSystem_Config {
  bool IsEnable = false;
  int RefillCoinCost = 200;
  // Seconds for one life to come back.
  int AutoRefillInterval = 1200;
};
// A field added to the struct must be listed here too, or Boost.Describe does not see it.
BOOST_DESCRIBE_STRUCT(LiveSystem_Config, (), (IsEnable, RefillCoinCost, AutoRefillInterval))

class ILiveSystemConfig {
 public:
  virtual ~ILiveSystemConfig() = default;
  virtual bool IsEnable() const = 0;
  virtual int RefillCoinCost() const = 0;
  virtual int AutoRefillInterval() const = 0;
  // In memory only, and until the record is next replaced.
  virtual void ForceEnable() = 0;
};

class LiveSystem_ConfigSO final : public ScriptableSerializable<LiveSystem_Config>,
                                  public ILiveSystemConfig {
 public:
  static constexpr const char* FileName = "scriptable_live_system_config";

  LiveSystem_ConfigSO() {
    // Each change of the record drops the forced state, so the new record's own IsEnable decides
    // again.
    RegisterOnValueChanged(*this, [this](const LiveSystem_Config&) { _isForced = false; });
  }

  bool IsEnable() const override { return _isForced || Value().IsEnable; }
  // A negative cost counts as 0.
  int RefillCoinCost() const override { return std::max(Value().RefillCoinCost, 0); }
  int AutoRefillInterval() const override { return Value().AutoRefillInterval; }
  void ForceEnable() override { _isForced = true; }

 private:
  bool _isForced = false;
};

}  // namespace boltara
