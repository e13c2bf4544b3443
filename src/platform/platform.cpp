/*
 * Owns the services and gives them out through one object, reached by Get. The constructor makes
 * versions that need no data folder, and Start then swaps in those that keep files there or, if
 * the options say so, reach the user's desktop.
 */
#include "platform/platform.h"

#include "engine/core/global.h"
#include "platform/ads/local_ad_network.h"
#include "platform/clipboard.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/journal.h"
#include "platform/links.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_document_store.h"
#include "platform/local/local_in_app_review.h"
#include "platform/local/local_purchase_store.h"
#include "platform/local/local_remote_values.h"
#include "platform/preferences/sqlite_preference_store.h"
#include "platform/service_settings.h"

namespace boltara {

Platform::Platform()
    : preferences(std::make_unique<PreferenceStore>()),
      journal(std::make_unique<Journal>()),
      settings(std::make_unique<ServiceSettings>()),
      links(std::make_unique<LinkOpener>()),
      clipboard(std::make_unique<Clipboard>()),
      review(std::make_unique<LocalInAppReview>()),
      analytics(std::make_unique<LocalAnalytics>()),
      remoteValues(std::make_unique<LocalRemoteValues>()),
      documents(std::make_unique<LocalDocumentStore>()),
      attribution(std::make_unique<LocalAttribution>()),
      store(std::make_unique<LocalPurchaseStore>()),
      device(std::make_unique<Device>()),
      haptics(std::make_unique<Haptics>()),
      adNetwork(std::make_unique<LocalAdNetwork>()) {}

// Stands here because unique_ptr needs the complete types to delete them, and the header only
// names them.
Platform::~Platform() = default;

Platform& Platform::Get() { return Global<Platform>(); }

void Platform::Start(const PlatformOptions& options) {
  // The settings object is patched, not replaced, so subscriptions to its onChanged live on.
  if (!options.servicesFile.empty()) settings->PatchFromFile(options.servicesFile);
  dataFolder = std::make_unique<DataFolder>(options.dataFolder.empty() ? DataFolder::DefaultPath()
                                                                       : options.dataFolder);
  // The store made by the constructor is destroyed here, so hold no reference to it from before
  // Start. The same goes for remoteValues below.
  preferences = std::make_unique<SqlitePreferenceStore>(dataFolder->PathOf("prefs.db"));
  journal->WriteTo(dataFolder->PathOf("journal.jsonl"));
  remoteValues = std::make_unique<LocalRemoteValues>(dataFolder->PathOf("remote_values.json"));
  if (!options.useDesktop) return;
  links = std::make_unique<DesktopLinkOpener>();
  clipboard = std::make_unique<DesktopClipboard>();
  // DesktopDevice is given the folder itself, so that has to exist by now. Being declared first in
  // the class, the folder is also destroyed last.
  device = std::make_unique<DesktopDevice>(*dataFolder);
}

}  // namespace boltara
