#pragma once

#include <string>

#include "engine/task/task.h"

namespace boltara {

// The round trip to a local service, as its settings describe it: at least a frame, "delay" real
// seconds, and for as long as its "answer" is "never". Gives false when the answer is "fail".
Task<bool> LocalAnswer(std::string service);

}  // namespace boltara
