/*
 * Lays out the refill offer and binds its parts to the popup's fields. The popup then writes the
 * gain and the price, moves the bar and swaps the countdown for the full notice, while the
 * countdown runs through a timer component of its own.
 */
#include "features/lives/ui/lives_widgets.h"
#include "features/lives/ui/popup_refill_live_offer.h"
#include "ui/buttons/coin_or_ad.h"
#include "ui/helpers/enable_if_refill_live_rewarded_ads_permission.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara {
namespace {

// The gain starts empty, since OnUpdate writes it: "+3" when three lives are lacking, "Full" when
// none is.
Element BigHeart(Ref<Text>& txtGain) {
  return Picture("icon/heart", {.height = 380})
      .Pulse(0.04f)
      .Add(Title("", {.size = 124, .outline = palette::Dark(Tone::Red)})
               .Stretch({.left = 50, .right = 50, .bottom = 40})
               .Bind(txtGain));
}

Element NextLife() {
  return Row({}, Body("Next life in"), TimerPill().Set<Text>([](Text& time) {
    time.GetNode().Add<LiveSystem_TextTimerRefillLeft>();
  }));
}

Element LivesBar(Ref<UIProgressBarTMP>& field) { return CountingBar(520, Tone::Red).Bind(field); }

Element Choice(std::string caption, const Element& button) {
  return Column({.gap = 12}, Caption(std::move(caption), {.size = 40}), button);
}

}  // namespace

void LiveSystem_PopupRefillLiveOffer::Build(LiveSystem_PopupRefillLiveOffer& popup) {
  // A tap beside the dialog closes it with _isBuy still false, so EndExit calls onReject.
  popup.isBackDropClickedExitPopup = true;
  // OnStart and OnUpdate use the bound fields without a check, so a part dropped from here must go
  // from there too. The full notice starts hidden until OnUpdate has compared the lives.
  Dialog(
      popup, {.title = "More Lives", .close = ClosesPopup()}, Glow(BigHeart(popup.txtRefillLive)),
      LivesBar(popup.barLives), NextLife().Bind(popup.groupTime),
      Body("Your lives are full!").Hidden().Bind(popup.groupFull),
      CoinOrAd(Choice("Refill all", CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtRefillLiveCost)),
               Choice("One life", AdButton(FIELD(popup.btnAds)))
                   .With<EnableIfRefillLiveRewardedAdsPermission>()));
}

}  // namespace boltara
