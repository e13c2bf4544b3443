/*
 * Tells a dead end from a moment in which something is still moving, by asking the temporary row,
 * the boxes and at last the level's screws.
 */
#include "features/level_flow/out_of_hole_checker.h"

#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"

namespace boltara {

OutOfHoleChecker::OutOfHoleChecker(IBoxCreatorService& boxCreator, IHolesTempService& holesTemp,
                                   Level& level)
    : _boxCreator(boxCreator), _holesTemp(holesTemp), _level(level) {}

// The walk over the screws stands last, so it happens only when the cheaper questions all point to
// a dead end.
bool OutOfHoleChecker::CheckOutOfHole() const {
  return _holesTemp->GetFreeHoleCount() == 0 && !_holesTemp->IsDovezMovingInside() &&
         !_boxCreator->IsCreatingBox() && !_boxCreator->IsDovezMovingInside() &&
         !_boxCreator->IsBoxAnimating() && !IsAScrewAboutToBeHandedOn();
}

// Empty entries are skipped, and an idle screw does not count even if a box would take it.
bool OutOfHoleChecker::IsAScrewAboutToBeHandedOn() const {
  return std::ranges::any_of(_level->Screws(), [](const Ref<Dovez>& screw) {
    return screw && screw->State() != DovezState::Idle && screw->CanMoveBox();
  });
}

}  // namespace boltara
