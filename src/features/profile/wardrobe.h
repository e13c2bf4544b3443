#pragma once

#include "features/profile/profile_data.h"

namespace boltara {

// The avatars, or the frames, of the player: which are owned or lent, and which is in use. Every
// change is saved.
class Wardrobe {
 public:
  Wardrobe(ProfileDataHandle& dataHandle, ProfileItemKind kind);

  int Current() const { return _current; }
  bool IsOwned(int id) const;
  bool IsLent(int id) const { return FindLoan(id) != nullptr; }
  bool HasLoans() const { return !_loans.empty(); }
  // In seconds; far below zero for what is not lent.
  int TimeLeft(int id) const;

  // False for an id that the player does not hold, or uses already.
  bool Select(int id);
  void Unlock(int id);
  // A second loan runs on from the end of the first.
  void Lend(int id, int seconds);
  void EndExpiredLoans();

  Signal<> onChange;
  Signal<int> onExpired;

 private:
  ItemTemporary* FindLoan(int id) const;

  ProfileDataHandle& _dataHandle;
  int& _current;
  std::vector<int>& _owned;
  std::vector<ItemTemporary>& _loans;
};

}  // namespace boltara
