/*
 * Declares the component that owns the campaign, the device id and outgoing attribution events,
 * and serves them through three interfaces. The campaign lives in saved preferences, so it
 * outlasts a session, while the id and the started flag are held in memory and begin afresh. Init
 * must supply the settings and tracking before OnStart or the tracking calls use them.
 */
#pragma once

#include "contracts/attribution.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

// A forward declaration is enough here, since the type is only named within a reference parameter.
struct InstallSource;

// The gateway to the attribution service. No token may reach the log.
class AdjustService : public Component,
                      public IAdjustService,
                      public IDeviceIdProvider,
                      public IIdfaProvider,
                      public Needs<IAdjustSetting, IAdjustTracking> {
 public:
  void Init(IAdjustSetting& setting, IAdjustTracking& tracking) override;

  bool IsAdjustInitialized() const override { return _isInitialized; }
  std::string Idfa() const override { return _idfa; }
  // The same value as Idfa(), offered under the second provider interface.
  std::string DeviceId() const override { return _idfa; }

  std::string GetCampaignName() const override { return _campaignName.Value(); }
  EAdjustCampaign GetCampaignType() const override { return _campaignType.Value(); }
  // Once a campaign is stored, a new listener is called at once and never again.
  Subscription RegisterOnGetCampaign(const Object& owner,
                                     std::function<void(const std::string&)> listener) override;
  Subscription RegisterOnGetCampaign(const Object& owner,
                                     std::function<void(EAdjustCampaign)> listener) override;
  // Stores, classifies and announces the name, even when it equals the stored one.
  void SetCampaign(const std::string& name);

  // The advertisement SDK reports this revenue itself.
  void TrackAdsRevenue(double, const std::string&, const std::string&,
                       const std::string&) override {}
  void TrackEventIap(const PurchaseRecord& purchase) override;
  void TrackEvent(const std::string& adjustToken) override;
  void TrackEvent(const std::string& adjustToken,
                  const std::vector<ParameterAdjust>& parameters) override;

 private:
  void OnStart() override;
  void OnAttribution(const std::optional<InstallSource>& source);

  Ref<IAdjustSetting> _setting;
  Ref<IAdjustTracking> _tracking;
  // Stands in until the platform answers the device id request made in OnStart.
  std::string _idfa = "default_idfa";
  bool _isInitialized = false;
  // The presence of this key is what tells both RegisterOnGetCampaign overloads that a campaign is
  // known.
  PrefsString _campaignName{"campaign_name"};
  VPrefs<EAdjustCampaign> _campaignType{"adjust_campaign_type", EAdjustCampaign::Ads};
  Signal<EAdjustCampaign> _onCampaignType;
  Signal<const std::string&> _onCampaignName;
};

}  // namespace boltara
