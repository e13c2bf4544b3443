/*
 * Declares the SDK's settings asset, whose one field sets how much is logged.
 */
#pragma once

#include "ostra/core/debugger.h"
#include "ostra/core/scriptable_setting.h"

namespace boltara::ostra {

struct OstraSetting : ScriptableSetting<OstraSetting> {
  ELogLevel logLevel = ELogLevel::Info;
};
// A new field must be listed here as well to be described.
BOOST_DESCRIBE_STRUCT(OstraSetting, (), (logLevel))

}  // namespace boltara::ostra
