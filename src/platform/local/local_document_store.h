#pragma once

#include "engine/task/task_owner.h"
#include "platform/document_store.h"

namespace boltara {

// Holds one collection, "cdp_segments", in which every player's document lists the "segments" of
// the settings. Without that setting there are no documents.
class LocalDocumentStore : public TaskOwner, public IDocumentStore {
 public:
  void Read(const std::string& collection, const std::string& id, DocumentHandler onRead,
            FailureHandler onFailed) override;
  void Listen(const std::string& collection, const std::string& id,
              DocumentHandler onChanged) override;
};

}  // namespace boltara
