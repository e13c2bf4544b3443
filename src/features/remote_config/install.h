#pragma once

namespace boltara::RemoteConfig {

void Install();

}  // namespace boltara::RemoteConfig
