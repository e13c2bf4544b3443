/*
 * Shows what the attribution, analytics and diversity services report, and lets a tester change
 * the diversity script. The read-only entries ask the services anew at each read, so they follow
 * an initialization or a fetch that finishes later. Many of them have a fallback for a service or
 * setting that is not registered: "false", a fixed message or an empty text.
 */
#include "devtools/console/containers/cheat_services.h"

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/diversity.h"
#include "engine/core/global.h"
#include "framework/config/scriptable_variable.h"
#include "platform/attribution.h"

namespace boltara {
namespace {

// Stands in for a value when the service or its settings are not registered.
constexpr const char* kNoAdjust = "Adjust setting not found";

std::string Flag(bool value) { return value ? "true" : "false"; }

// What the settings hold, without the token itself.
std::string TokenHeld(std::string (IAdjustSetting::*token)() const) {
  // Taking the getter as a member pointer lets both tokens share this code. There are three
  // outcomes: "true" for a token that is set, "false" for settings with an empty token, and the
  // message when there are no settings at all.
  const auto* setting = Services::TryGet<IAdjustSetting>();
  return setting ? Flag(!(setting->*token)().empty()) : kNoAdjust;
}

// Wrapped in its own type to give the choice its own global slot. It starts at the first value of
// the enumeration, so the buttons have a valid type before anything is selected.
struct DiversityChoice {
  EDiversityType type = EnumValues<EDiversityType>().front();
};

}  // namespace

CheatAdjust::CheatAdjust() {
  SetEntries(
      OptionList(CheatCategory)
          .ReadOnly("IsAdjustInitialized",
                    [] {
                      const auto* adjust = IAdjustService::TryGet();
                      return Flag(adjust && adjust->IsAdjustInitialized());
                    })
          .ReadOnly("Idfa",
                    [] {
                      const auto* adjust = IAdjustService::TryGet();
                      return adjust ? adjust->Idfa() : kNoAdjust;
                    })
          .ReadOnly("AdjustAppToken", [] { return TokenHeld(&IAdjustSetting::GetAdjustAppToken); })
          .ReadOnly("AdjustIapToken", [] { return TokenHeld(&IAdjustSetting::GetAdjustIapToken); })
          .ReadOnly("AdjustEnvironment",
                    [] {
                      const auto* setting = Services::TryGet<IAdjustSetting>();
                      // The setting's value is cast to the platform's enumeration so that its name
                      // can be shown.
                      return setting ? EnumName(static_cast<AttributionEnvironment>(
                                           setting->GetAdjustEnvironment()))
                                     : kNoAdjust;
                    })
          .ReadOnly("AdjustCampaignType",
                    [] { return EnumName(IAdjustService::Service().GetCampaignType()); })
          .ReadOnly("AdjustCampaign", [] { return IAdjustService::Service().GetCampaignName(); }));
}

std::string CheatFirebase::RemoteConfigData() {
  const auto* setting = Services::TryGet<IFirebaseSetting>();
  // With no settings registered the entry is simply blank.
  if (!setting) return {};
  std::string text;
  for (const auto& binding : setting->RemoteData()) {
    // A binding without an asset has no value to show, so its key is left out of the list.
    if (const ScriptableBase* asset = binding.Asset()) {
      // A key "speed" that holds 3 becomes "- speed : 3" followed by a blank line, which keeps
      // long values apart.
      text += "- " + binding.key + " : " + asset->GetStringValue() + "\n\n";
    }
  }
  return text;
}

CheatFirebase::CheatFirebase() {
  SetEntries(OptionList(CheatCategory)
                 .ReadOnly("IsFirebaseReady",
                           [] {
                             const auto* firebase = Services::TryGet<IFirebaseService>();
                             return Flag(firebase && firebase->IsFirebaseIsReady());
                           })
                 .ReadOnly("IsRemoteConfigFetch",
                           [] {
                             const auto* firebase = Services::TryGet<IFirebaseService>();
                             return Flag(firebase && firebase->IsRemoteConfigFetched());
                           })
                 .ReadOnly("RemoteConfigData", &CheatFirebase::RemoteConfigData));
}

CheatDiversity::CheatDiversity() {
  // The choice lives in the global slot and is reached by reference, so selecting a type and
  // pressing a button later work on the same value.
  const auto selected = [] -> EDiversityType& { return Global<DiversityChoice>().type; };
  const auto diversity = [] -> IDiversityService& { return Services::Get<IDiversityService>(); };
  // Selecting a type only records it; the script changes when one of the two buttons is pressed.
  // Both call SwitchScript with the selected type and differ in the last argument, true for Start
  // and false for Switch.
  SetEntries(
      OptionList(CheatCategory)
          .Enumeration<EDiversityType>(
              "SelectingDiversityType", [=] { return selected(); },
              [=](EDiversityType type) { selected() = type; })
          .ReadOnly("CurrentScriptType",
                    [=] { return EnumName(diversity().GetCurrentScriptType()); })
          .ReadOnly("CurrentScriptJson", [=] { return diversity().GetCurrentScriptJson(); })
          .Button("StartDiversityScript", [=] { diversity().SwitchScript(selected(), true); })
          .Button("SwitchDiversityScript", [=] { diversity().SwitchScript(selected(), false); }));
}

}  // namespace boltara
