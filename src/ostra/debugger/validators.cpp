/*
 * Makes the list of checks that the debugger canvas shows as rows. Each check is a type put
 * together from what it looks for and how bad its absence is. The checks hold no results, so every
 * IsValid call looks again.
 */
#include "ostra/debugger/validators.h"

#include "ostra/bridges/bidding_ids.h"
#include "ostra/bridges/permissions.h"
#include "ostra/bridges/remote_config.h"
#include "ostra/bridges/tracking.h"
#include "ostra/core/ostra_setting.h"
#include "ostra/service/ad_service.h"

namespace boltara::ostra {
namespace {

template <class T, EValidatorLevel level>
struct ValidatorOf : IValidator {
  // The row bears the name of the checked type, not that of the validator.
  std::string Name() const override { return TypeName<T>(); }
  EValidatorLevel Level() const override { return level; }
};

template <class T, EValidatorLevel level>
struct ServiceValidator : ValidatorOf<T, level> {
  bool IsValid() const override { return IGlobalService<T>::Exist(); }
};

// The setting is not looked up as a service, so it has a check of its own.
struct OstraSettingValidator : ValidatorOf<OstraSetting, EValidatorLevel::Error> {
  bool IsValid() const override { return OstraSetting::Instance() != nullptr; }
};

template <class T>
using Required = ServiceValidator<T, EValidatorLevel::Error>;
template <class T>
using Optional = ServiceValidator<T, EValidatorLevel::Warning>;

template <class... Validators>
std::vector<std::unique_ptr<IValidator>> Create() {
  // The fold below runs from left to right, so the rows appear in the order of the template
  // arguments.
  std::vector<std::unique_ptr<IValidator>> validators;
  (validators.push_back(std::make_unique<Validators>()), ...);
  return validators;
}

}  // namespace

std::vector<std::unique_ptr<IValidator>> CreateValidators() {
  return Create<Required<IAdService>, Required<IAdmobBiddingIdsProvider>,
                Required<IFirebaseTracking>, Required<IRemoteConfig>, OstraSettingValidator,
                Optional<IAdInterstitialLoadPermission>, Optional<IAdRewardedLoadPermission>,
                Optional<IRemoveAdsStatus>>();
}

}  // namespace boltara::ostra
