#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/json/json.h"

namespace boltara {

// How the local stand-ins for the outside services behave: the asset services.json, with whatever
// patches have been laid over it. Read it at each use, as settings["ads"]["fill"].Or(true).
class ServiceSettings {
 public:
  // Valid until the next patch.
  const Json& operator[](std::string_view service) { return Root()[service]; }

  // A JSON merge patch, which must be an object.
  void Patch(const Json& patch);
  void PatchFromFile(const std::string& path);

  // Raised after each patch, with that patch.
  Signal<const Json&> onChanged;

 private:
  Json& Root();

  std::optional<Json> _root;
};

}  // namespace boltara
