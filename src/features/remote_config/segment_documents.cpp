/*
 * Reads or watches one segment document and hands it on as parsed data. Both calls wrap their
 * handlers in a Receiver, which sorts each outcome into data, a missing document or a failure.
 */
#include "features/remote_config/segment_documents.h"

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/json/json_convert.h"
#include "platform/document_store.h"
#include "platform/platform.h"

namespace boltara {
namespace {

constexpr const char* kCollection = "cdp_segments";

struct Receiver {
  void operator()(const Json& document) const {
    // A missing document arrives as null and is sorted out before parsing, so it gets its own
    // message.
    if (document.IsNull()) return Missing();
    CdpSegmentData data;
    try {
      ReadInto(document, data);
    } catch (const JsonError& error) {
      // Returning here keeps a half-filled data object from reaching onRead.
      return Fail(error.what());
    }
    Call(onRead, data);
  }

  void Missing() const {
    const std::string text =
        fmt::format("Document {} does not exist in {} collection.", id, kCollection);
    Log::Warning("{}", text);
    Call(onFailed, text);
  }

  void Fail(const std::string& message) const {
    Log::Warning("Error getting document {} from {}: {}", id, kCollection, message);
    Call(onFailed, message);
  }

  std::string id;
  ICdpSegment::SegmentHandler onRead;
  SegmentDocuments::FailureHandler onFailed;
};

}  // namespace

void SegmentDocuments::Read(const std::string& id, ICdpSegment::SegmentHandler onRead,
                            FailureHandler onFailed) {
  // Both callbacks below hold their own copy of the receiver, so the id and handlers outlive this
  // call.
  const Receiver receiver{id, std::move(onRead), std::move(onFailed)};
  Platform::Get().documents->Read(
      kCollection, id, receiver,
      [receiver](const std::string& message) { receiver.Fail(message); });
}

void SegmentDocuments::Listen(const std::string& id, ICdpSegment::SegmentHandler onChanged) {
  // The failure handler stays empty, so a missing or unreadable document leaves only the warning.
  Platform::Get().documents->Listen(kCollection, id, Receiver{id, std::move(onChanged)});
}

}  // namespace boltara
