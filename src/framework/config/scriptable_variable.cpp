/*
 * Reads the fields that value assets share, and refuses a saved one that has no key.
 */
#include "framework/config/scriptable_variable.h"

namespace boltara {

void ScriptableBase::ReadFields(const Json& json) {
  detail::RequireObject(json);
  detail::ReadField(json, "saved", saved);
  detail::ReadField(json, "prefKey", prefKey);
  if (saved && prefKey.empty()) throw JsonError("a saved value needs one", "prefKey");
}

}  // namespace boltara
