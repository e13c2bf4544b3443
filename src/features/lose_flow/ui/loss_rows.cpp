/*
 * Shows and applies what a loss would cost, row by row, asking each row whether it has anything to
 * lose.
 */
#include "features/lose_flow/ui/loss_rows.h"

#include <algorithm>
#include <string>

#include "engine/text/text.h"

namespace boltara {

void WarningLose_LiveOpsItem::OnStart() {
  if (!CanWarning()) GetNode().SetActive(false);
  txtValue->SetText(std::to_string(GetAmount()));
}

void ConcaveLoseWarning::OnCreate() {
  // Inactive rows are gathered too, so that one switched off beforehand can still be shown here.
  for (ILoseLost* row : GetNode().GetAllInChildren<ILoseLost>(Inactive::Include)) {
    _loseLosts.emplace_back(row);
    row->Active(row->CanLost());
  }
}

bool ConcaveLoseWarning::CanLost() const {
  return std::ranges::any_of(_loseLosts, [](const auto& row) { return row && row->CanLost(); });
}

void ConcaveLoseWarning::Lost() {
  for (const Ref<ILoseLost>& row : _loseLosts) {
    if (row && row->CanLost()) row->Lost();
  }
}

}  // namespace boltara
