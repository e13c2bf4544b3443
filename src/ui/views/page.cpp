/*
 * Looks up a page's default transitions in the shared NavigatorDatabase whenever they are asked
 * for; where it gives null, no transition plays.
 */
#include "ui/views/page.h"

#include "framework/services/services.h"
#include "ui/views/navigator_database.h"

namespace boltara {

ITransitionAnimation* Page::GetDefaultEnterTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPageEnterAnimation();
}

ITransitionAnimation* Page::GetDefaultExitTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPageExitAnimation();
}

}  // namespace boltara
