/*
 * Turns the text of a remote value into a number or bool for IFirebaseService::GetData, falling
 * back to the caller's default with a logged error when the text cannot be read.
 */
#include "contracts/analytics.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace boltara {

template <class T>
T IFirebaseService::Convert(const std::string& text, T defaultValue) {
  if (const std::optional<T> value = Parse<T>(text)) return *value;
  Log::Error("Error getting data: \"{}\" cannot be read as {}", text, TypeName<T>());
  return defaultValue;
}

// The template's body is visible only here, so each type needs a line. GetData accepts other
// arithmetic types, such as unsigned, but they would fail to link.
template bool IFirebaseService::Convert(const std::string&, bool);
template int IFirebaseService::Convert(const std::string&, int);
template std::int64_t IFirebaseService::Convert(const std::string&, std::int64_t);
template float IFirebaseService::Convert(const std::string&, float);
template double IFirebaseService::Convert(const std::string&, double);

}  // namespace boltara
