/*
 * Journals analytics calls and answers whether the service is available. The id, properties,
 * events and exceptions all pass through Send, which drops them while the settings say it is
 * unavailable. The setting is read anew at each call.
 */
#include "platform/local/local_analytics.h"

#include "engine/task/wait.h"
#include "platform/journal.h"
#include "platform/local/local_answer.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr const char* kService = "analytics";

// A missing setting counts as available.
bool IsAvailable() { return Platform::Settings()[kService]["available"].Or(true); }

void Send(std::string_view call, const Json& details) {
  if (IsAvailable()) Platform::Get().journal->Record(kService, call, details);
}

}  // namespace

void LocalAnalytics::CheckAvailability(std::function<void(AnalyticsStatus)> onAnswer) {
  // The coroutine reads onAnswer from the lambda's capture, so the lambda has to live until the
  // task ends.
  Run([onAnswer = std::move(onAnswer)]() -> Task<> {
    // One frame more than the attribution service takes for the device id, which is the user id.
    co_await NextFrame();
    // A failed round trip gives UnavailableOther, whatever "available" says; that setting is read
    // only after the wait.
    if (co_await LocalAnswer(kService)) {
      onAnswer(IsAvailable() ? AnalyticsStatus::Available : AnalyticsStatus::UnavailableDisabled);
    } else {
      onAnswer(AnalyticsStatus::UnavailableOther);
    }
  });
}

void LocalAnalytics::SetUserId(const std::string& id) {
  Send("user_id", Json::Object({{"id", id}}));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Send("user_property", Json::Object({{"name", name}, {"value", value}}));
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  Json params = Json::Object();
  for (const AnalyticsParameter& parameter : parameters) {
    // The visit passes each value in its own type, so a number is not turned into text.
    std::visit([&](const auto& value) { params.Set(parameter.name, value); }, parameter.value);
  }
  Send("event", Json::Object({{"name", name}, {"params", params}}));
}

void LocalAnalytics::RecordException(const std::string& message) {
  Send("exception", Json::Object({{"message", message}}));
}

}  // namespace boltara
