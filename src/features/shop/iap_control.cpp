/*
 * Connects the game with the platform's purchase store. The catalogue is indexed by product and
 * its identifiers go to the store, which reports back when it is ready. BuyProduct puts its
 * callbacks aside under the product and starts the purchase; ProcessPurchase or OnPurchaseFailed
 * later takes them out again. A completed purchase passes through the buyer's callback, the
 * success listeners and attribution before the store gets its answer.
 */
#include "features/shop/iap_control.h"
#include "engine/core/callback.h"
#include "engine/core/enum_name.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace boltara {
namespace {

// The connection outlives any one component.
struct StoreConnection {
  // OnInitialized turns this on, and nothing here turns it off again.
  bool isInitialized = false;
};

IPurchaseStore& Store() { return *Platform::Get().store; }

// The purchase is paid for: one step that fails must not cost the player the others.
void Guard(const std::string& sku, const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("Error while completing the purchase of '{}': {}", sku, error.what());
  }
}

}  // namespace

void IAPControl::Init(IIapSetting& setting, IAdjustService* attribution) {
  _setting = setting;
  _attribution = attribution;
}

bool IAPControl::IsInitialized() { return Global<StoreConnection>().isInitialized; }

void IAPControl::OnStart() {
  if (!IsInitialized()) InitializePurchasing();
}

void IAPControl::InitializePurchasing() {
  Log::Info("InitializePurchasing");
  std::vector<std::string> skus;
  for (const IIapConfig* product : _setting->GetIapConfigs()) {
    // The first of two entries with the same identifier is kept, and the store is sent that
    // identifier once.
    if (_catalogue.emplace(product->GetSku(), product).second) {
      skus.push_back(product->GetSku());
    } else {
      Log::Error("The catalogue repeats the product '{}'", product->GetSku());
    }
  }
  Store().Initialize(std::move(skus), this);
}

void IAPControl::OnInitialized() { Global<StoreConnection>().isInitialized = true; }

void IAPControl::OnInitializeFailed(StoreFailure reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

Subscription IAPControl::RegisterOnIapSuccess(const Object& owner,
                                              std::function<void(const IIapConfig&)> listener) {
  return _onIapSuccess.Subscribe(owner, std::move(listener));
}

void IAPControl::BuyProduct(const std::string& sku, Action onPurchaseCompleted,
                            FailureHandler onFail) {
  // Of the refusals here, this alone reaches onFail; the later ones are only logged.
  if (!_catalogue.contains(sku)) return Call(onFail, "Product not found");
  if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");

  const std::optional<StoreProduct> product = Store().FindProduct(sku);
  if (!product || !product->isAvailable) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  // Stored before the purchase starts, so the callbacks are in place however soon the store
  // answers. A second call for the same product replaces the callbacks of the first.
  _underWay[sku] = {std::move(onPurchaseCompleted), std::move(onFail)};
  Log::Info("Purchasing product asychronously: '{}'", sku);
  Store().StartPurchase(sku);
}

IAPControl::Callbacks IAPControl::TakeCallbacks(const std::string& sku) {
  // The entry leaves the map before its callbacks run, so they run at most once, and one of them
  // may buy the same product again. With nothing waiting, the result is a pair of empty callbacks.
  auto entry = _underWay.extract(sku);
  return entry ? std::move(entry.mapped()) : Callbacks{};
}

PurchaseAnswer IAPControl::ProcessPurchase(const PurchaseRecord& purchase) {
  const std::string& sku = purchase.productId;
  const auto entry = _catalogue.find(sku);
  if (entry == _catalogue.end()) {
    // Left with the store, for a version of the game that knows what it buys.
    Log::Error("The store reports '{}', which is not in the catalogue", sku);
    return PurchaseAnswer::Later;
  }

  // The rewards do not depend on this callback. They come through the listeners below, so a
  // purchase that nobody waits for is still granted.
  Guard(sku, [&] { Call(TakeCallbacks(sku).onCompleted); });
  // Each listener has its own guard, so one that throws does not keep the next from hearing of the
  // purchase.
  _onIapSuccess.ForEach(
      [&](const auto& listener) { Guard(sku, [&] { listener(*entry->second); }); });
  if (_attribution) Guard(sku, [&] { _attribution->TrackEventIap(purchase); });
  // Reached even when a guarded step has thrown; the error is in the log by then.
  return PurchaseAnswer::Complete;
}

void IAPControl::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeId,
            EnumName(reason));
  // The callbacks are found by the product's id, the key BuyProduct used, and not by the storeId
  // that is logged.
  OnPurchaseFailed(product, std::string(EnumName(reason)));
}

void IAPControl::OnPurchaseFailed(const StoreProduct& product, const std::string& message) {
  Call(TakeCallbacks(product.id).onFail, message);
}

std::string IAPControl::GetPriceString(const std::string& sku) const {
  const auto entry = _catalogue.find(sku);
  if (entry == _catalogue.end()) return "NONE";
  const auto product = IsInitialized() ? Store().FindProduct(sku) : std::nullopt;
  // The store's own text wins. If the store is not ready, does not know the product or sends only
  // blanks, the catalogue's dollar price is used.
  return product && !Trim(product->priceText).empty() ? product->priceText
                                                      : entry->second->GetPriceInDollarDefault();
}

// Empty when the store is not ready, when it does not know the product and when the product
// carries no subscription; the caller cannot tell these apart.
std::optional<SubscriptionInfo> IAPControl::GetSubscriptionInfo(const std::string& sku) {
  const auto product = IsInitialized() ? Store().FindProduct(sku) : std::nullopt;
  return product ? product->subscription : std::nullopt;
}

void IAPControl::RestorePurchases() {
  if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");

  const DeviceFamily family = Platform::Get().device->Family();
  if (family != DeviceFamily::iOS && family != DeviceFamily::macOS) {
    return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                     EnumName(family));
  }
  Log::Info("RestorePurchases started ...");
  // This callback only logs the outcome and grants nothing itself.
  Store().RestoreTransactions([](bool succeeded) {
    Log::Info(
        "RestorePurchases continuing: {}. If no further messages, no purchases available to "
        "restore.",
        succeeded ? "True" : "False");
  });
}

}  // namespace boltara
