#pragma once

#include <string>
#include <vector>

namespace boltara::Analytics {

struct GeneratedFile {
  std::string name;
  std::string contents;
};

// Turns the three tracking plans into C++ headers. Each operation throws when a plan is malformed
// or holds a name that is no identifier.
struct StructGenerator {
  std::vector<GeneratedFile> GenerateStruct() const;
  std::string GenerateStructEvent() const;
  std::string GenerateStructUserProperties() const;
  std::string GenerateStructMLEventName() const;

  std::string dataEventJson;
  std::string dataUserPropertiesJson;
  std::string dataEventMLJson;
};

}  // namespace boltara::Analytics
