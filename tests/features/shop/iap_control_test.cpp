/*
 * Tests buying, restoring and price texts against a store simulated through the platform settings.
 * Purchase callbacks and the general success listener write to one list, which makes the order of
 * answers visible. Tests also play the store's part by calling ProcessPurchase and
 * OnPurchaseFailed directly.
 */
#include "features/shop/iap_control.h"
#include "contracts/iap_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/local/store_sheet.h"
#include "platform/platform.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using Texts = std::vector<std::string>;

struct Catalogue : Object, IIapSetting {
  void Add(std::string sku, std::string price) {
    products.emplace_back().skuAndroid = std::move(sku);
    products.back().defaultPriceStringInDollar = std::move(price);
  }
  // The pointers lead into products, so they hold only until the next Add, which may move the
  // vector's storage.
  std::vector<const IIapConfig*> GetIapConfigs() const override {
    std::vector<const IIapConfig*> list;
    for (const IAPConfig& product : products) list.push_back(&product);
    return list;
  }

  std::vector<IAPConfig> products;
};

class IapControlTest : public EngineTest {
 protected:
  IapControlTest() {
    Patch(R"({"store": {"prices": {"a": 1.5, "b": 3}, "price_text": "{price} EUR"}})");
    // "unpriced" is in the catalogue without a store price, unlike "stranger", which is in
    // neither.
    for (const char* sku : {"a", "b", "unpriced"}) catalogue.Add(sku, "$9");
    Services::Set<IIapSetting>(catalogue);
    control = Scenes::KeepAlive().AddChild().Add<IAPControl>();
  }

  static void Patch(const char* text) { Platform::Settings().Patch(Json::Parse(text)); }
  void Listen() {
    control->RegisterOnIapSuccess(catalogue, [this](const IIapConfig& product) {
      calls.push_back("heard " + product.GetSku());
    });
  }
  void Buy(const std::string& sku) {
    control->BuyProduct(
        sku, [this, sku] { calls.push_back("completed " + sku); },
        [this](const std::string& message) { calls.push_back(message); });
  }
  Texts TakeCalls() { return std::exchange(calls, {}); }

  Catalogue catalogue;
  Ref<IAPControl> control;
  Texts calls;
};

TEST_F(IapControlTest, CallbacksBelongToTheirProductAndAnswerOnce) {
  Listen();
  Step(5);

  // An answer for b reaches just the listener while a is being bought. The first answer for a uses
  // up its callbacks, so the repeat is merely heard and the late failure reaches nobody.
  Buy("a");
  control->ProcessPurchase({.productId = "b"});
  EXPECT_EQ(TakeCalls(), Texts{"heard b"});
  control->ProcessPurchase({.productId = "a"});
  control->ProcessPurchase({.productId = "a"});
  control->OnPurchaseFailed({.id = "a"}, "too late");
  EXPECT_EQ(TakeCalls(), (Texts{"completed a", "heard a", "heard a"}));

  // The first sheet is still open.
  Buy("b");
  Step(2);
  // The refusal has already used up the callbacks for b, so neither "again" nor "completed b"
  // appears.
  control->OnPurchaseFailed({.id = "b"}, "again");
  control->ProcessPurchase({.productId = "b"});
  EXPECT_EQ(TakeCalls(), (Texts{"PurchaseInProgress", "heard b"}));
}

TEST_F(IapControlTest, FaultsAreLoggedAndCostNoPaidPurchase) {
  // The test sets up four faults, matching the four logged errors: a repeated sku, a listener and
  // a purchase callback that throw, and an unknown product.
  catalogue.Add("a", "$100");
  const auto fail = [](auto&&...) { throw std::runtime_error("broken"); };
  control->RegisterOnIapSuccess(catalogue, fail);
  Listen();
  Step(5);
  control->BuyProduct("a", fail, {});

  // Throwing callbacks keep neither the answer from being Complete nor the next listener from
  // hearing the purchase.
  EXPECT_EQ(control->ProcessPurchase({.productId = "a"}), PurchaseAnswer::Complete);
  EXPECT_EQ(control->ProcessPurchase({.productId = "stranger"}), PurchaseAnswer::Later);

  EXPECT_EQ(calls, Texts{"heard a"});
  EXPECT_EQ(TakeErrors().size(), 4u);
  // A blank store text falls back to the default price, and the first entry's $9 wins over the
  // repeated sku's $100.
  Patch(R"({"store": {"price_text": " "}})");
  EXPECT_EQ(control->GetPriceString("a"), "$9");
}

TEST_F(IapControlTest, AStoreThatCannotSellCallsNobodyAndLeavesTheDefaultPrice) {
  Patch(R"({"store": {"answer": "never"}})");
  Step(5);
  Buy("a");
  EXPECT_EQ(Logged("BuyProductID FAIL. Not initialized."), 1);
  EXPECT_EQ(control->GetPriceString("a"), "$9");

  // The same control becomes ready once the store answers, and 1.5 is then shown with two decimals
  // as "1.50 EUR".
  Patch(R"({"store": {"answer": "ok"}})");
  Step(2);
  Buy("unpriced");
  Buy("stranger");
  Step(2);
  EXPECT_EQ(calls, Texts{"Product not found"});
  EXPECT_EQ(Scenes::Find<StoreSheet>(), nullptr);
  EXPECT_EQ(control->GetPriceString("a"), "1.50 EUR");
  EXPECT_EQ(control->GetPriceString("unpriced"), "$9");
  EXPECT_EQ(control->GetPriceString("stranger"), "NONE");
}

TEST_F(IapControlTest, RestoringIsOnlyForSomeDevices) {
  Step(5);
  control->RestorePurchases();
  EXPECT_EQ(Logged("RestorePurchases FAIL. Not supported on this platform. Current = Android"), 1);

  // The device family is read at the call, so the same control can restore after the change.
  Patch(R"({"device": {"family": "iOS"}})");
  control->RestorePurchases();
  Step(2);
  EXPECT_EQ(Logged("RestorePurchases continuing: True."), 1);
}

}  // namespace

}  // namespace boltara
