/*
 * Keeps one kind's holdings as references into the runtime profile data, so each change is made in
 * place and then written out with Save. The handle and its runtime value must therefore outlive
 * the wardrobe. Loans store the moment they end, not a duration, and EndExpiredLoans has to be
 * called for them to lapse.
 */
#include "features/profile/wardrobe.h"

#include "engine/core/saturate.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {

namespace {

template <class T>
T& Either(ProfileItemKind kind, T& ofAvatars, T& ofFrames) {
  return kind == ProfileItemKind::Avatar ? ofAvatars : ofFrames;
}

}  // namespace

Wardrobe::Wardrobe(ProfileDataHandle& dataHandle, ProfileItemKind kind)
    : _dataHandle(dataHandle),
      _current(Either(kind, dataHandle.RuntimeValue().idAvatar, dataHandle.RuntimeValue().idFrame)),
      _owned(
          Either(kind, dataHandle.RuntimeValue().avatarsOwn, dataHandle.RuntimeValue().framesOwn)),
      _loans(Either(kind, dataHandle.RuntimeValue().avatarsTemporary,
                    dataHandle.RuntimeValue().framesTemporary)) {}

bool Wardrobe::IsOwned(int id) const { return std::ranges::count(_owned, id) > 0; }

ItemTemporary* Wardrobe::FindLoan(int id) const {
  const auto loan = std::ranges::find(_loans, id, &ItemTemporary::id);
  return loan == _loans.end() ? nullptr : &*loan;
}

int Wardrobe::TimeLeft(int id) const {
  const ItemTemporary* loan = FindLoan(id);
  // With the clock at 1000, a loan ending at 1090 gives 90, and a missing loan counts as ending at
  // 0 and gives -1000.
  return SaturateToInt(SaturatedLongSum(loan ? loan->timeUse : 0, -GameHelper::UnixNow()));
}

bool Wardrobe::Select(int id) {
  if (id == _current || !(IsOwned(id) || IsLent(id))) return false;
  _current = id;
  _dataHandle.Save();
  onChange.Raise();
  return true;
}

void Wardrobe::Unlock(int id) {
  if (IsOwned(id)) return;
  _owned.push_back(id);
  _dataHandle.Save();
}

void Wardrobe::Lend(int id, int seconds) {
  if (ItemTemporary* loan = FindLoan(id)) {
    loan->timeUse = SaturatedLongSum(loan->timeUse, seconds);
  } else {
    _loans.push_back({id, SaturatedLongSum(GameHelper::UnixNow(), seconds)});
  }
  _dataHandle.Save();
}

void Wardrobe::EndExpiredLoans() {
  const std::int64_t now = GameHelper::UnixNow();
  // Going backwards, an erase shifts only entries already visited. The id is copied out first, as
  // it is still needed after its entry is gone.
  for (size_t i = _loans.size(); i-- > 0;) {
    const auto [id, timeUse] = _loans[i];
    if (timeUse >= now) continue;
    _loans.erase(_loans.begin() + static_cast<std::ptrdiff_t>(i));
    _dataHandle.Save();
    if (id == _current && !IsOwned(id)) Select(kDefaultProfileItem);
    onExpired.Raise(id);
  }
}

}  // namespace boltara
