/*
 * Declares the contract for reading and moving the player's level number, and for recording by id
 * which levels have been generated. Changes are announced through subscriptions: the number and
 * the generated id each have a listener of their own, and a first-try win has one without
 * arguments.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// The player's saved way through the levels.
class ILevelPersistentDataService : public IService<ILevelPersistentDataService> {
 public:
  virtual int GetCurrentLevel() const = 0;
  // Not virtual: it forwards to GetCurrentLevel(), so an implementation overrides that one and
  // both names agree.
  int CurrentLevel() const { return GetCurrentLevel(); }
  virtual void IncreaseLevel() = 0;
  virtual void MarkLevelGenerated(const std::string& levelId) = 0;
  virtual void SetLevel(int level) = 0;
  virtual bool IsLevelGenerated(const std::string& levelId) const = 0;
  virtual Subscription RegisterOnLevelChanged(const Object& owner,
                                              std::function<void(int)> listener) = 0;
  virtual Subscription RegisterOnLevelGenerated(
      const Object& owner, std::function<void(const std::string&)> listener) = 0;
  virtual std::vector<std::string> GetGeneratedLevels() const = 0;
  virtual void CheckFirstTimeInitGeneratedLevelForVersion3Dot3(
      const std::vector<std::string>& levelIds) = 0;
  virtual void OnUpdateStateFinalGame(bool isWin) = 0;
  virtual Subscription RegisterOnFirstTryWin(const Object& owner, Action listener) = 0;
};

}  // namespace boltara
