/*
 * Sends the board's debug texts to the log as arguments, so braces in them print as they are.
 */
#include "devtools/dev_scene/dev_scene_services.h"

#include "engine/core/log.h"

namespace boltara {

void DevSceneDebugger::Debug(const std::string& text) { Log::Info("{}", text); }

void DevSceneDebugger::DebugError(const std::string& text) { Log::Error("{}", text); }

}  // namespace boltara
