/*
 * Connects the game to Firebase analytics and remote config. OnStart checks availability; success
 * makes the service ready, starts the fetch and runs the waiting listeners, while failure marks it
 * failed. Fetched values are first written into the bound assets and only then announced, and
 * GetData serves single keys from that point on. Events pass the filter when they are logged and
 * then wait in a task for readiness, so callers may log at any time after Init.
 */
#include "features/remote_config/firebase_service.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/task/wait.h"
#include "features/remote_config/segment_documents.h"
#include "framework/config/scriptable_variable.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "platform/remote_values.h"

namespace boltara {
namespace {

// Twenty polls of half a second give the platform about 10 seconds to become ready.
constexpr int kReadinessPolls = 20;
constexpr double kPollSeconds = 0.5;
// A member of a record with this text was never set.
constexpr std::string_view kSkipMarker = "NONE";
constexpr const char* kNoDocuments = "Firestore is not initialized.";

IAnalytics& AnalyticsPlatform() { return *Platform::Get().analytics; }
IRemoteValues& RemoteValues() { return *Platform::Get().remoteValues; }

const char* Describe(FetchOutcome outcome) {
  if (outcome == FetchOutcome::Canceled) return "Fetch canceled.";
  if (outcome == FetchOutcome::Failed) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

void Apply(const RemoteConfigData& binding) {
  if (binding.key.empty()) return Log::Error("Key is null or empty");
  const RemoteValue value = RemoteValues().GetValue(binding.key);
  // Only a value that came from the server may replace what the asset holds; a default or missing
  // one leaves it alone.
  if (value.source != RemoteValue::Source::Server) return;
  if (value.text.empty())
    return Log::Error("Remote value is null or empty for key: {}", binding.key);
  if (ScriptableBase* asset = binding.Asset()) asset->ParseValue(value.text);
}

std::vector<AnalyticsParameter> Impression(const std::string& adPlatform,
                                           const std::string& currency, double value,
                                           const std::string& unit, const std::string& network,
                                           const std::string& format,
                                           const std::string& placement) {
  return {{"ad_platform", adPlatform}, {"currency", currency},  {"value", value},
          {"ad_unit_name", unit},      {"ad_network", network}, {"ad_format", format},
          {"placement", placement}};
}

}  // namespace

void FirebaseService::Init(IFirebaseSetting& setting, IEventTrackingFilter& filter,
                           IDeviceIdProvider* deviceId) {
  _setting = setting;
  _filter = filter;
  // May be null, in which case no user id is set.
  _deviceId = deviceId;
}

void FirebaseService::OnCreate() {
  ostra::IGlobalService<ostra::IRemoteConfig>::Register(*this);
  ostra::IGlobalService<ostra::IFirebaseTracking>::Register(*this);
}

void FirebaseService::OnStart() {
  AnalyticsPlatform().CheckAvailability(WhileAlive(*this, [this](AnalyticsStatus status) {
    if (status == AnalyticsStatus::Available) return BecomeReady();
    _state = State::Failed;
    Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
  }));
}

void FirebaseService::BecomeReady() {
  // The state changes before the listeners run, so what they log or register finds the service
  // ready and is not held back.
  _state = State::Ready;
  FetchRemoteValues();
  if (_deviceId) AnalyticsPlatform().SetUserId(_deviceId->DeviceId());
  _onInit.Raise();
  // Readiness comes once: the listeners are dropped here, and later ones are called directly by
  // RegisterOnFirebaseInit.
  _onInit.Clear();
}

Subscription FirebaseService::RegisterOnFirebaseInit(const Object& owner, Action listener) {
  if (!IsFirebaseIsReady()) return _onInit.Subscribe(owner, std::move(listener));
  Call(listener);
  // The listener has already run, so there is nothing to unsubscribe and the subscription is
  // empty.
  return {};
}

void FirebaseService::FetchRemoteValues() {
  Log::Info("Fetching data...");
  RemoteValues().Fetch(WhileAlive(*this, [this](FetchOutcome outcome) {
    Log::Info("{}", Describe(outcome));
    // After a failure too: the values of the last good fetch are still there.
    RemoteValues().Activate(WhileAlive(*this, [this] { ApplyRemoteValues(); }));
  }));
}

void FirebaseService::ApplyRemoteValues() {
  Log::Info("Activate completed successfully!");
  // Each binding is applied on its own, so one value that fails to parse is logged and the rest
  // still get theirs.
  for (const RemoteConfigData& binding : _setting->RemoteData())
    LogFailure([&] { Apply(binding); });
  // Set before the signal, as listeners may call GetData, which returns defaults until this is
  // true.
  _isFetched = true;
  _onFetchDone.Raise();
}

std::optional<std::string> FirebaseService::FetchedText(const std::string& key) const {
  // No value means that nothing has been fetched yet, as distinct from an empty text for a key
  // without one.
  if (!_isFetched) return std::nullopt;
  return RemoteValues().GetValue(key).text;
}

std::string FirebaseService::GetData(const std::string& key,
                                     const std::string& defaultValue) const {
  const std::optional<std::string> text = FetchedText(key);
  if (!text) return defaultValue;
  Log::Info("Get data: {} - {}", key, *text);
  // A blank remote text counts as unset, so callers get their default both before the fetch and
  // for an empty key.
  return text->empty() ? defaultValue : *text;
}

std::vector<std::string> FirebaseService::GetAdmobBiddingIds() const {
  const std::string ids = GetData("id_Admob_Bidding", "");
  if (ids.empty()) return {};
  // Spaces go first, so "a1 | b2" becomes "a1|b2" and yields the ids "a1" and "b2".
  return Split(ReplaceAll(ids, " ", ""), '|');
}

// A platform that is merely slow gets the send in the end, ready or not.
Task<> FirebaseService::SendWhenReady(Action send) {
  for (int polls = kReadinessPolls; polls > 0 && !IsFirebaseIsReady(); --polls) {
    // A failed start drops the send; running out of polls does not.
    if (IsFirebaseLoadFail()) co_return;
    co_await Delay(kPollSeconds);
  }
  send();
}

Task<> FirebaseService::SendRecord(EventRecord record) {
  for (int polls = kReadinessPolls; polls > 0 && !IsFirebaseIsReady(); --polls) {
    co_await Delay(kPollSeconds);
  }
  // Unset members go before the event is put together. A record of event "win", level "5" and mode
  // "NONE" is sent as the event "win" with the single parameter level "5".
  std::erase_if(record.fields, [](const auto& field) { return field.second == kSkipMarker; });
  // Also guards the subspan and front calls below, which need at least one field.
  if (record.fields.empty()) throw std::invalid_argument("An analytics record has no event name");
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [name, text] : std::span(record.fields).subspan(1))
    parameters.push_back({name, text});
  // The first field supplies the event's name through its value; its own key is not sent. From
  // here the record meets the same filter and wait as any other event.
  LogEvent(record.fields.front().second, parameters);
}

void FirebaseService::LogEvent(const std::string& eventName) {
  // Checked at the call, not at the send, so a blocked event starts no task.
  if (!_filter->IsEventAllowed(eventName)) return;
  Run(SendWhenReady([eventName] {
    AnalyticsPlatform().LogEvent(eventName, {});
    Log::Info("[Editor]Log event: {}", eventName);
  }));
}

void FirebaseService::LogEvent(const std::string& eventName,
                               const std::vector<AnalyticsParameter>& parameters) {
  if (!_filter->IsEventAllowed(eventName)) return;
  // Name and parameters are copied into the action, as the caller's own may be gone when the wait
  // ends.
  Run(SendWhenReady(
      [eventName, parameters] { AnalyticsPlatform().LogEvent(eventName, parameters); }));
}

void FirebaseService::SetUserProperties(const std::string& key, const std::string& value) {
  // Properties wait like events but are not subject to the event filter.
  Run(SendWhenReady([key, value] { AnalyticsPlatform().SetUserProperty(key, value); }));
}

void FirebaseService::TrackEventPaidAdsImpression(const std::string& adPlatform,
                                                  const std::string& currency, double value,
                                                  const std::string& adUnitName,
                                                  const std::string& adNetwork,
                                                  const std::string& adFormat,
                                                  const std::string& placement) {
  // Same parameters as the plain impression below, under another event name, so each can be
  // filtered separately.
  LogEvent("paid_ad_impression",
           Impression(adPlatform, currency, value, adUnitName, adNetwork, adFormat, placement));
}

void FirebaseService::TrackEventAdsImpression(const std::string& adPlatform,
                                              const std::string& currency, double value,
                                              const std::string& adUnitName,
                                              const std::string& adNetwork,
                                              const std::string& adFormat,
                                              const std::string& placement) {
  LogEvent("ad_impression",
           Impression(adPlatform, currency, value, adUnitName, adNetwork, adFormat, placement));
}

void FirebaseService::GetSpecificCdpSegment(const std::string& documentId, SegmentHandler onSuccess,
                                            std::function<void(const std::string&)> onFailed) {
  if (IsFirebaseIsReady())
    return SegmentDocuments::Read(documentId, std::move(onSuccess), std::move(onFailed));
  Log::Error("{}", kNoDocuments);
  // The caller hears of the failure at once; the request is not kept for later.
  Call(onFailed, kNoDocuments);
}

void FirebaseService::ListenToCdpSegment(const std::string& documentId,
                                         SegmentHandler onCdpSegmentChanged) {
  // An early call is not queued either, and only the log tells of it. Calling from a listener
  // given to RegisterOnFirebaseInit makes sure that the service is ready.
  if (!IsFirebaseIsReady()) return Log::Error("{}", kNoDocuments);
  SegmentDocuments::Listen(documentId, std::move(onCdpSegmentChanged));
}

}  // namespace boltara
