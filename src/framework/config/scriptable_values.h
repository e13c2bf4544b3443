#pragma once

#include <string>
#include <vector>

#include "framework/config/configs.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

// The plain forms of a value asset. Flags read True or False, a comma counts as a decimal point,
// and the elements of an array are separated by '|'.
template <class TValue>
class ScriptableValue : public ScriptableVariable<TValue> {
 public:
  void ParseValue(const std::string& data) override;
  std::string GetStringValue() const override;

 protected:
  void SavePrefValue() override;
  void LoadPrefValue() override;
};

// In a file's "type": bool, int, float, string, bool_array, int_array, float_array, string_array.
using ScriptableBool = ScriptableValue<bool>;
using ScriptableInt = ScriptableValue<int>;
using ScriptableFloat = ScriptableValue<float>;
using ScriptableString = ScriptableValue<std::string>;
using ScriptableBoolArray = ScriptableValue<std::vector<bool>>;
using ScriptableIntArray = ScriptableValue<std::vector<int>>;
using ScriptableFloatArray = ScriptableValue<std::vector<float>>;
using ScriptableStringArray = ScriptableValue<std::vector<std::string>>;

extern template class ScriptableValue<bool>;
extern template class ScriptableValue<int>;
extern template class ScriptableValue<float>;
extern template class ScriptableValue<std::string>;
extern template class ScriptableValue<std::vector<bool>>;
extern template class ScriptableValue<std::vector<int>>;
extern template class ScriptableValue<std::vector<float>>;
extern template class ScriptableValue<std::vector<std::string>>;

}  // namespace boltara
