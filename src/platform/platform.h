#pragma once

#include <memory>
#include <string>

namespace boltara {

class Clipboard;
class DataFolder;
class Device;
class Haptics;
class IAnalytics;
class IAttribution;
class IDocumentStore;
class IPurchaseStore;
class IInAppReview;
class IRemoteValues;
class IAdNetwork;
class Journal;
class LinkOpener;
class PreferenceStore;
class ServiceSettings;

struct PlatformOptions {
  // Empty: the user's own.
  std::string dataFolder;
  // A merge patch over the service settings; may be empty.
  std::string servicesFile;
  // Off, the user's browser and clipboard are left alone and the device is an imaginary one.
  bool useDesktop = false;
};

// The phone and the outside services. Until it is started it keeps everything in memory, which is
// all that a unit test needs.
class Platform {
 public:
  Platform();
  ~Platform();

  static Platform& Get();
  static ServiceSettings& Settings() { return *Get().settings; }

  // Call it once the assets folder is set. Throws, with a line fit for the user, when it cannot.
  void Start(const PlatformOptions& options);

  // Null until started; the others are never null.
  std::unique_ptr<DataFolder> dataFolder;
  std::unique_ptr<PreferenceStore> preferences;
  std::unique_ptr<Journal> journal;
  std::unique_ptr<ServiceSettings> settings;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<IInAppReview> review;
  std::unique_ptr<IAnalytics> analytics;
  std::unique_ptr<IRemoteValues> remoteValues;
  std::unique_ptr<IDocumentStore> documents;
  std::unique_ptr<IAttribution> attribution;
  std::unique_ptr<IPurchaseStore> store;
  std::unique_ptr<Device> device;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<IAdNetwork> adNetwork;
};

}  // namespace boltara
