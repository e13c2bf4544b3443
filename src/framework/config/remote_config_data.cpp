/*
 * Resolves rows to value assets and keeps the added rows in one global list, in order of adding.
 */
#include "framework/config/remote_config_data.h"

#include <utility>

#include "engine/core/global.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {
namespace {

struct AddedRows {
  std::vector<RemoteConfigData> rows;
};

}  // namespace

ScriptableBase* RemoteConfigData::Asset() const {
  // Only an empty name gives null; a name that cannot be loaded throws.
  return value.empty() ? nullptr : &Configs::GetValueAsset(value);
}

void RemoteBindings::Add(std::string key, std::string asset) {
  Global<AddedRows>().rows.push_back({std::move(key), std::move(asset)});
}

const std::vector<RemoteConfigData>& RemoteBindings::Added() { return Global<AddedRows>().rows; }

}  // namespace boltara
