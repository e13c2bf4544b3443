#include "framework/config/remote_config_data.h"

#include "framework/config/configs.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

ScriptableBase* RemoteConfigData::Asset() const {
  return value.empty() ? nullptr : &Configs::GetValueAsset(value);
}

}  // namespace boltara
