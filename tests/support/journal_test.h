#pragma once

#include <string>
#include <vector>

#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

namespace boltara {

// For tests of what reaches the outside services.
class JournalTest : public EngineTest {
 protected:
  JournalTest() {
    Platform::Get().journal->onEntry.Subscribe(
        owner, [this](const Json& entry) { _entries.push_back(entry); });
  }

  void PatchServices(const std::string& patch) { Platform::Settings().Patch(Json::Parse(patch)); }

  // The entries of one kind of call since the last take.
  std::vector<Json> Take(const std::string& call) {
    std::vector<Json> taken = std::exchange(_entries, {});
    std::erase_if(taken, [&](const Json& entry) { return entry["call"] != call; });
    return taken;
  }

 private:
  std::vector<Json> _entries;
};

}  // namespace boltara
