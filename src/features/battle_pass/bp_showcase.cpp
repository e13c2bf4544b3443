#include "features/battle_pass/bp_showcase.h"

#include <iterator>

#include "engine/json/json_convert.h"
#include "features/battle_pass/bp_data.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "framework/helpers/time_helpers.h"
#include "framework/showcase/showcase.h"

namespace boltara::BattlePass {
namespace {

using Step = ShowcaseStep;

constexpr int kShowcaseLevel = 25;
// The 7th of March 2026, with a season under way to the 28th.
const DateTime kShowcaseNow{2026, 3, 7, 10, 0, 0, DateTimeKind::Utc};
const DateTime kShowcaseEnd{2026, 3, 28, 23, 59, 0, DateTimeKind::Utc};

// A season under way, whose sale of pack 2 ended or not.
Json Prefs(bool onSale) {
  BattlePassData data;
  data.isActive = true;
  data.isBPWorked = true;
  data.isTutorial = false;
  data.endDate = static_cast<int>(GameHelper::ToUnixTimeSeconds(kShowcaseEnd));
  data.score = 5;
  const std::string key = BattlePassDataHandle::kName;
  const DateTime saleEnd = onSale ? kShowcaseNow.AddDays(1) : kShowcaseNow.AddDays(-3);
  return Json::Object({{key, ToJson(data).Dump()},
                       {key + std::string("_TimeSaleUltimatePack"), ToJson(saleEnd).Dump()}});
}

Step StartWith(bool onSale = true) {
  return Step::Start(kShowcaseLevel, Prefs(onSale), Json::Object(), kShowcaseNow);
}

template <class T>
Step Open() {
  return Step::Stage([] { BattlePassUICenter::Open<T>(); });
}
template <class T>
Step Open(typename T::Payload data) {
  return Step::Stage([data] { BattlePassUICenter::Open<T>(data); });
}

}  // namespace

void AddPictures(Showcase& showcase) {
  const ShowcasePicture pictures[] = {
      {"battle_pass_start", "BP_Popup_Start", {StartWith(), Open<BP_Popup_Start>()}},
      {"battle_pass_vip", "BP_Popup_Vip", {StartWith(), Open<BP_Popup_Vip>()}, 3},
      {"battle_pass_warning_quit",
       "BP_Popup_WarningLose",
       {StartWith(), Open<BP_Popup_WarningLose>({ELosePopupType::Quit, {}})}},
      {"battle_pass_warning_retry",
       "BP_Popup_WarningLose",
       {StartWith(), Open<BP_Popup_WarningLose>({ELosePopupType::Replay, {}})}},
      {"battle_pass_premium_sale",
       "BP_Popup_DovezPassLives",
       {StartWith(), Open<BP_Popup_DovezPassLives>({false, {}})}},
      {"battle_pass_premium",
       "BP_Popup_DovezPassLives",
       {StartWith(false), Open<BP_Popup_DovezPassLives>({true, {}})}},
      {"battle_pass_premium_single",
       "BP_Popup_DovezPass",
       {StartWith(), Open<BP_Popup_DovezPass>({true, {}})}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
  const ShowcasePicture ends[] = {
      {"battle_pass_info", "BP_Popup_Info", {StartWith(), Open<BP_Popup_Info>()}},
      {"battle_pass_bank",
       "BP_Popup_BonusBank",
       {StartWith(), Open<BP_Popup_BonusBank>({{GameRewardFactory::CreateCoinRewardData(1000)}})},
       2.5},
      {"battle_pass_end", "BP_Popup_End", {StartWith(), Open<BP_Popup_End>()}},
      {"battle_pass_finished", "BP_Popup_Finished", {StartWith(), Open<BP_Popup_Finished>()}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(ends), std::end(ends));
}

void AddErrands(Showcase& showcase) {
  const char* const kPurchase = "BP_Popup_DovezPassLives";
  const ShowcaseErrand errands[] = {
      {.name = "BattlePassPremium",
       .level = kShowcaseLevel,
       .prefs = Prefs(true),
       .now = kShowcaseNow,
       .steps = {Open<BP_Popup_DovezPassLives>({true, {}}), Step::Await(kPurchase),
                 Step::Gain("_BtnPack2", kPurchase), Step::Await("BP_Popup_Vip"), Step::Wait(2),
                 Step::Gain("btnClaim", "BP_Popup_Vip"), Step::Wait(2)}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace boltara::BattlePass
