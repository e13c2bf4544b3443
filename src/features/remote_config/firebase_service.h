/*
 * Puts analytics, remote values and segment documents behind one component that answers both the
 * game's own contracts and the ostra bridges. The bridge methods forward to the game's methods or
 * read the same fields, so both sides see one state. Readiness and fetched values are tracked
 * apart, in _state and _isFetched, each with its own signal. Sending goes through tasks that the
 * component runs, so a caller gets control back without learning whether the event went out.
 */
#pragma once

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/segments.h"
#include "contracts/tracking.h"
#include "framework/services/needs.h"
#include "ostra/bridges/remote_config.h"
#include "ostra/bridges/tracking.h"

namespace boltara {

// The one gateway to analytics, remote values and the segment documents. Nothing waits for it:
// each send waits for the platform by itself, and a value read too early is the caller's default.
class FirebaseService : public Component,
                        public IFirebaseService,
                        public IAdsTracking,
                        public ICdpSegment,
                        public ostra::IRemoteConfig,
                        public ostra::IFirebaseTracking,
                        public Needs<IFirebaseSetting, IEventTrackingFilter, IDeviceIdProvider*> {
 public:
  // The device id provider comes as a pointer and can be null, which the two references cannot.
  void Init(IFirebaseSetting& setting, IEventTrackingFilter& filter,
            IDeviceIdProvider* deviceId) override;

  // False while starting and also after a failure, so a false result alone does not mean that
  // waiting longer will help.
  bool IsFirebaseIsReady() const override { return _state == State::Ready; }
  // While _state is Starting, both this and IsFirebaseIsReady return false.
  bool IsFirebaseLoadFail() const { return _state == State::Failed; }
  Subscription RegisterOnFirebaseInit(const Object& owner, Action listener) override;

  Signal<>& OnFetchDone() override { return _onFetchDone; }
  // Independent of _state: a ready service may still have no fetched values.
  bool IsRemoteConfigFetched() const override { return _isFetched; }
  using IFirebaseService::GetData;
  // The using-declaration above keeps the base's other GetData overloads visible, which this
  // override would otherwise hide.
  std::string GetData(const std::string& key, const std::string& defaultValue) const override;
  std::vector<std::string> GetAdmobBiddingIds() const override;

  using ostra::IFirebaseTracking::LogEvent;
  // SendRecord takes its record by value, so the task owns a copy and the caller's record may go
  // away while the send still waits.
  void LogEvent(const EventRecord& record) override { Run(SendRecord(record)); }
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName,
                const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperties(const std::string& key, const std::string& value) override;

  void TrackEventPaidAdsImpression(const std::string& adPlatform, const std::string& currency,
                                   double value, const std::string& adUnitName,
                                   const std::string& adNetwork, const std::string& adFormat,
                                   const std::string& placement) override;
  void TrackEventAdsImpression(const std::string& adPlatform, const std::string& currency,
                               double value, const std::string& adUnitName,
                               const std::string& adNetwork, const std::string& adFormat,
                               const std::string& placement) override;

  void GetSpecificCdpSegment(const std::string& documentId, SegmentHandler onSuccess,
                             std::function<void(const std::string&)> onFailed) override;
  void ListenToCdpSegment(const std::string& documentId,
                          SegmentHandler onCdpSegmentChanged) override;

  // The same flag as IsRemoteConfigFetched, under the name the bridge asks for.
  bool IsDataFetched() const override { return _isFetched; }
  std::string GetRemoteConfigData(const std::string& key,
                                  const std::string& defaultValue) const override {
    return GetData(key, defaultValue);
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    SetUserProperties(name, value);
  }

 private:
  // Starting is the initial value, and the two query methods above each test for one of the
  // others.
  enum class State { Starting, Ready, Failed };

  void OnCreate() override;
  void OnStart() override;
  void BecomeReady();
  void FetchRemoteValues();
  void ApplyRemoteValues();
  // An empty optional can tell a key without text from a key whose text is empty.
  std::optional<std::string> FetchedText(const std::string& key) const override;
  // The action is taken by value so that the coroutine holds it across its suspension; whatever
  // the action captures must live as long.
  Task<> SendWhenReady(Action send);
  Task<> SendRecord(EventRecord record);

  Ref<IFirebaseSetting> _setting;
  Ref<IEventTrackingFilter> _filter;
  Ref<IDeviceIdProvider> _deviceId;
  State _state = State::Starting;
  bool _isFetched = false;
  Signal<> _onInit;
  Signal<> _onFetchDone;
};

}  // namespace boltara
