/*
 * Plays a shop whose prices and failures come from the service settings and whose paid orders live
 * in a ledger among the preferences. A purchase goes from StartPurchase to Sell, which shows the
 * sheet, then to Pay, which writes the ledger, then to Deliver, which hands the record to the
 * listener and strikes it off once that answers Complete. What stays in the ledger is offered
 * again by Connect and RestoreTransactions. Initialize comes first, since it supplies the listener
 * and the known product ids.
 */
#include "platform/local/local_purchase_store.h"
#include <algorithm>
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/json/json_convert.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "platform/journal.h"
#include "platform/local/local_answer.h"
#include "platform/local/store_sheet.h"
#include "platform/platform.h"
#include "platform/preferences/preference_store.h"
#include "platform/service_settings.h"

namespace boltara {

BOOST_DESCRIBE_STRUCT(PurchaseRecord, (),
                      (productId, localizedPrice, isoCurrencyCode, transactionId, receipt))

namespace {

constexpr const char* kService = "store";
constexpr const char* kLedgerKey = "local_store_ledger";

struct Ledger {
  // Runs from 1 to 1,000,000,000 and then starts over, so the int cannot overflow: 0 gives 1, and
  // 1,000,000,000 gives 0 + 1 = 1.
  std::uint32_t NextNumber() { return static_cast<std::uint32_t>(sold = sold % 1'000'000'000 + 1); }

  int sold = 0;
  std::vector<PurchaseRecord> unconsumed;
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (sold, unconsumed))

Ledger LoadLedger() {
  try {
    return FromJsonText<Ledger>(Preferences().GetString(kLedgerKey, "{}"));
  } catch (const JsonError& error) {
    // An unreadable ledger counts as an empty one, so numbering starts again at 1. The old text
    // stays until the next SaveLedger.
    Log::Warning("Ignoring the store's ledger: {}", error.what());
    return {};
  }
}

void SaveLedger(const Ledger& ledger) { Preferences().SetString(kLedgerKey, ToJsonText(ledger)); }

bool IsUnconsumed(std::string PurchaseRecord::* field, const std::string& value) {
  return std::ranges::count(LoadLedger().unconsumed, value, field) > 0;
}

const Json& Setting(std::string_view name) { return Platform::Settings()[kService][name]; }

void Send(std::string_view call, const Json& details = {}) {
  Platform::Get().journal->Record(kService, call, details);
}

// Each level is dumped to text before it goes into the next, so a reader parses three times: the
// receipt, its Payload, and the json in that. For transaction local-7 the innermost purchaseToken
// is token-local-7.
std::string Receipt(const std::string& productId, const std::string& transactionId) {
  const Json order =
      Json::Object({{"productId", productId}, {"purchaseToken", "token-" + transactionId}});
  const Json payload = Json::Object({{"json", order.Dump()}});
  return Json::Object({{"TransactionID", transactionId}, {"Payload", payload.Dump()}}).Dump();
}

PurchaseRecord Pay(const std::string& productId) {
  Ledger ledger = LoadLedger();
  const std::string transactionId = fmt::format("local-{}", ledger.NextNumber());
  ledger.unconsumed.push_back({.productId = productId,
                               .localizedPrice = Setting("prices")[productId].Or(0.0),
                               .isoCurrencyCode = Setting("currency").Or("USD"),
                               .transactionId = transactionId,
                               .receipt = Receipt(productId, transactionId)});
  // Saved before any delivery, so an order that does not reach the listener can be offered again
  // later.
  SaveLedger(ledger);
  Send("paid", Json::Object({{"product", productId}, {"transaction", transactionId}}));
  return ledger.unconsumed.back();
}

void Consume(const PurchaseRecord& purchase) {
  Ledger ledger = LoadLedger();
  std::erase_if(ledger.unconsumed, [&](const PurchaseRecord& kept) {
    return kept.transactionId == purchase.transactionId;
  });
  SaveLedger(ledger);
  Send("consume",
       Json::Object({{"product", purchase.productId}, {"transaction", purchase.transactionId}}));
}

}  // namespace

void LocalPurchaseStore::Initialize(std::vector<std::string> productIds,
                                    Ref<IPurchaseListener> listener) {
  _productIds = std::move(productIds);
  _listener = std::move(listener);
  Send("initialize", Json::Object({{"products", ToJson(_productIds)}}));
  Run(Connect());
}

Task<> LocalPurchaseStore::Connect() {
  const bool answered = co_await LocalAnswer(kService);
  if (!_listener) co_return;
  if (!answered) {
    _listener->OnInitializeFailed(StoreFailure::Unreachable);
    co_return _listener->OnInitializeFailed(StoreFailure::Unreachable, "The store did not answer.");
  }
  if (!Setting("available").Or(true)) {
    co_return _listener->OnInitializeFailed(StoreFailure::Unavailable);
  }
  // The listener hears that the store is ready before Connect hands it old purchases.
  _listener->OnInitialized();
  DeliverUnconsumed();
}

std::optional<StoreProduct> LocalPurchaseStore::FindProduct(const std::string& id) const {
  if (std::ranges::count(_productIds, id) == 0) return {};
  StoreProduct product{.id = id, .storeId = id};
  if (const Json& price = Setting("prices")[id]; price.IsNumber()) {
    product.isAvailable = Setting("available").Or(true);
    // Only {price} is replaced and the dollar sign stays: 3.5 with the default text gives $3.50.
    product.priceText = ReplaceAll(Setting("price_text").Or("${price}"), "{price}",
                                   fmt::format("{:.2f}", price.AsDouble()));
  }
  return product;
}

void LocalPurchaseStore::StartPurchase(const std::string& id) {
  Send("purchase", Json::Object({{"product", id}}));
  Run(Sell(FindProduct(id).value_or(StoreProduct{.id = id, .storeId = id})));
}

Task<> LocalPurchaseStore::Sell(StoreProduct product) {
  // One sheet at a time, and no second order for a product whose last one is unconsumed. Waiting a
  // frame keeps the failure from reaching the listener inside StartPurchase.
  if (_sheet || IsUnconsumed(&PurchaseRecord::productId, product.id)) {
    co_await NextFrame();
    co_return Fail(product, PurchaseFailure::PurchaseInProgress);
  }

  _sheet = StoreSheet::Show(product);
  co_await WaitUntil([this] { return _sheet->Choice().has_value(); });
  const bool wantsToBuy = *_sheet->Choice();
  // The choice was copied out first because it goes with the node. Clearing _sheet lets the next
  // purchase in.
  std::exchange(_sheet, nullptr)->GetNode().Destroy();

  if (!wantsToBuy) co_return Fail(product, PurchaseFailure::UserCancelled);
  if (!product.isAvailable || Setting("answer") == "fail") {
    co_return Fail(product, PurchaseFailure::PaymentDeclined);
  }
  co_await Deliver(Pay(product.id));
}

Task<> LocalPurchaseStore::Deliver(PurchaseRecord purchase) {
  // It has been paid for, so a failing connection only delays it.
  for (bool reached = false; !reached;) reached = co_await LocalAnswer(kService);
  // Sell and DeliverUnconsumed can both be delivering the same order, so the ledger is asked again
  // after the wait; a delivery that comes after the Consume stops here.
  if (!_listener || !IsUnconsumed(&PurchaseRecord::transactionId, purchase.transactionId))
    co_return;
  // Any other answer leaves the order in the ledger, which also keeps Sell from selling that
  // product again.
  if (_listener->ProcessPurchase(purchase) == PurchaseAnswer::Complete) Consume(purchase);
}

void LocalPurchaseStore::DeliverUnconsumed() {
  for (const PurchaseRecord& purchase : LoadLedger().unconsumed) Run(Deliver(purchase));
}

void LocalPurchaseStore::RestoreTransactions(std::function<void(bool)> onDone) {
  Send("restore");
  Run([this, onDone = std::move(onDone)]() -> Task<> {
    const bool succeeded = co_await LocalAnswer(kService);
    // True means only that the store answered, not that there is anything to restore; the
    // purchases follow after this call.
    onDone(succeeded);
    if (succeeded) DeliverUnconsumed();
  });
}

void LocalPurchaseStore::Fail(const StoreProduct& product, PurchaseFailure reason) {
  Send("failed", Json::Object({{"product", product.id}, {"reason", EnumName(reason)}}));
  if (!_listener) return;
  // Only a declined payment can carry the settings' own text; other reasons go out as the enum
  // value.
  if (reason == PurchaseFailure::PaymentDeclined && Setting("decline_message").IsString()) {
    _listener->OnPurchaseFailed(product, Setting("decline_message").AsString());
  } else {
    _listener->OnPurchaseFailed(product, reason);
  }
}

}  // namespace boltara
