#pragma once

#include "engine/task/task_owner.h"
#include "platform/attribution.h"

namespace boltara {

// Reports the campaign of the settings, as soon as they name one, and journals what it is sent.
class LocalAttribution : public TaskOwner, public IAttribution {
 public:
  void Start(const AttributionOptions& options) override;
  void RequestDeviceId(std::function<void(const std::string&)> onAnswer) override;
  void RequestInstallSource(
      std::function<void(const std::optional<InstallSource>&)> onAnswer) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
};

}  // namespace boltara
