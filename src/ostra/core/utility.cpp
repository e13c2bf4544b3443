/*
 * Asks the registered global service about the test environment on each call, and moves a
 * KeepAlive node under the keep-alive parent on creation.
 */
#include "ostra/core/utility.h"

#include "engine/scene/scenes.h"
#include "ostra/core/global_service.h"

namespace boltara::ostra {

bool TestEnvironment::IsTestEnvironment() {
  const auto* environment = IGlobalService<ITestEnvironment>::TryGet();
  return environment && environment->IsTestEnvironment();
}

void KeepAlive::OnCreate() { GetNode().SetParent(Scenes::KeepAlive()); }

}  // namespace boltara::ostra
