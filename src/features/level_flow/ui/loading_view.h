/*
 * Gives the loading screen no default transitions, which leaves those that its layout sets.
 */
#pragma once

#include "ui/views/view.h"

namespace boltara {

class LoadingView final : public View {
 protected:
  ITransitionAnimation* GetDefaultEnterTransitionAnimation() override { return nullptr; }
  ITransitionAnimation* GetDefaultExitTransitionAnimation() override { return nullptr; }
};

}  // namespace boltara
