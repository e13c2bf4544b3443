#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/json/json.h"

namespace boltara {

// boltara-drive as a process of its own, which ends by SIGKILL along with this object.
class DriveProcess {
 public:
  explicit DriveProcess(std::vector<std::string> arguments);
  DriveProcess(const DriveProcess&) = delete;
  ~DriveProcess();

  void Send(const Json& command);
  // The answer to the oldest command that has none yet. Throws when the process has died.
  Json Receive();

 private:
  pid_t _id = 0;
  int _socket = -1;
};

}  // namespace boltara
