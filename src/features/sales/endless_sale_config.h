/*
 * Holds the two configurations of the endless sale: the pack chains, and the remote settings that
 * say whether, from which level and in which waves it runs. Each is read through an interface
 * without setters, so the sale code cannot change them and does not depend on how they are loaded.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "features/sales/endless_sale.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

class IEndlessSaleConfig {
 public:
  virtual ~IEndlessSaleConfig() = default;

  virtual const EndlessSaleChain& Packs_1() const = 0;
  virtual const EndlessSaleChain& Packs_2() const = 0;
  virtual const EndlessSaleChain& Packs_3() const = 0;
};

struct ELSDataConfig final : GameConfig, IEndlessSaleConfig {
  static constexpr const char* CONFIG_NAME = "EndlessSale";

  // Hands out a reference to the member, so the chain lives no longer than this config.
  const EndlessSaleChain& Packs_1() const override { return packs_1; }
  const EndlessSaleChain& Packs_2() const override { return packs_2; }
  const EndlessSaleChain& Packs_3() const override { return packs_3; }

  EndlessSaleChain packs_1, packs_2, packs_3;
};
// Reflection sees only the fields named here, so a new chain must be added to this list too.
BOOST_DESCRIBE_STRUCT(ELSDataConfig, (), (packs_1, packs_2, packs_3))

struct EndlessSaleRemoteConfig {
  // Off by default, so no sale starts until a loaded value turns it on.
  bool IsEnable = false;
  // The level is included: 12 lets a player at level 12 in and keeps one at level 11 out.
  int LevelUnlock = 12;
  std::string name = "Endless Sale";
  // Unix seconds, pair by pair and in order of time.
  std::vector<std::int64_t> startWaves, endWaves;
};
BOOST_DESCRIBE_STRUCT(EndlessSaleRemoteConfig, (),
                      (IsEnable, LevelUnlock, name, startWaves, endWaves))

class IEndlessSaleRemoteConfig {
 public:
  virtual ~IEndlessSaleRemoteConfig() = default;

  virtual bool IsEnable() const = 0;
  virtual int LevelUnlock() const = 0;
  // Wave i runs from StartWaves()[i] up to, but not including, EndWaves()[i]. An entry without a
  // partner in the other list is ignored.
  virtual const std::vector<std::int64_t>& StartWaves() const = 0;
  virtual const std::vector<std::int64_t>& EndWaves() const = 0;
  virtual std::string Name() const = 0;
};

class ELSRemoteConfig final : public ScriptableSerializable<EndlessSaleRemoteConfig>,
                              public IEndlessSaleRemoteConfig {
 public:
  static constexpr const char* FileName = "scriptable_endless_Sale";

  // Like the other getters here, it asks Value() at each call and keeps no copy of its own.
  bool IsEnable() const override { return Value().IsEnable; }
  int LevelUnlock() const override { return Value().LevelUnlock; }
  const std::vector<std::int64_t>& StartWaves() const override { return Value().startWaves; }
  const std::vector<std::int64_t>& EndWaves() const override { return Value().endWaves; }
  std::string Name() const override { return Value().name; }
};

}  // namespace boltara
