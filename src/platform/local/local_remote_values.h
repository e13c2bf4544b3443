#pragma once

#include <optional>

#include "engine/json/json.h"
#include "engine/task/task_owner.h"
#include "platform/remote_values.h"

namespace boltara {

// Its server is "remote": {"values"} of the settings.
class LocalRemoteValues : public TaskOwner, public IRemoteValues {
 public:
  // The activated values are kept in the file; without one they last for the run.
  explicit LocalRemoteValues(std::string file = {});

  void Fetch(std::function<void(FetchOutcome)> onDone) override;
  void Activate(std::function<void()> onDone) override;
  RemoteValue GetValue(const std::string& key) const override;

 private:
  void ActivateFetched();

  std::string _file;
  std::optional<Json> _fetched;
  Json _active;
};

}  // namespace boltara
