/*
 * Answers document requests out of the service settings, each one after the wait and the verdict
 * of LocalAnswer. Read asks once; Listen asks at once and again after every settings patch that
 * holds the key Document copies from.
 */
#include "platform/local/local_document_store.h"

#include "engine/core/log.h"
#include "platform/local/local_answer.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr const char* kSegments = "segments";

Json Document(const std::string& collection, const std::string& id) {
  const Json& segments = Platform::Settings()[kSegments];
  if (collection != "cdp_segments" || segments.IsNull()) return {};
  return Json::Object({{kSegments, segments}, {"user_id", id}});
}

}  // namespace

void LocalDocumentStore::Read(const std::string& collection, const std::string& id,
                              DocumentHandler onRead, FailureHandler onFailed) {
  Run([collection, id, onRead = std::move(onRead), onFailed = std::move(onFailed)]() -> Task<> {
    if (co_await LocalAnswer("documents")) {
      // Document runs after the wait, so a setting changed in the meantime is already in the
      // answer.
      onRead(Document(collection, id));
    } else {
      onFailed("The document service is unavailable.");
    }
  });
}

void LocalDocumentStore::Listen(const std::string& collection, const std::string& id,
                                DocumentHandler onChanged) {
  // Read gets a copy of onChanged, since the same handler serves later patches too. A failed read
  // is only logged, and the listener then waits for the next patch.
  const auto deliver = [this, collection, id, onChanged = std::move(onChanged)] {
    Read(collection, id, onChanged, [](const std::string& error) { Log::Warning("{}", error); });
  };
  deliver();
  Platform::Settings().onChanged.Subscribe(*this, [deliver](const Json& patch) {
    if (patch.Contains(kSegments)) deliver();
  });
}

}  // namespace boltara
