#include "framework/config/configs.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/damaged_files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

namespace {

struct Registry {
  std::map<std::string, Configs::Class> classes;
  std::map<std::string, std::shared_ptr<GameConfig>> loaded;
};

std::string FileOf(const std::string& name) { return "config/" + name + ".json"; }

// Runs one step of a load; any failure in it is the file's damage, logged and reported at once, so
// that the log tells why before it tells that the game stops. A file that is missing is left to the
// caller, which may do without it (a remote binding that names no asset), or to its guard.
template <class Step>
auto AsFile(const std::string& name, Step&& step) {
  try {
    try {
      return step();
    } catch (const DamagedFileError&) {
      throw;
    } catch (const std::exception& error) {
      throw AssetError(FileOf(name), error.what());
    }
  } catch (const DamagedFileError& error) {
    if (!Assets::Exists(error.File())) throw;
    if (std::ranges::find(DamagedFiles::Found(), error.File()) == DamagedFiles::Found().end()) {
      Log::Error("{}", error.what());
    }
    DamagedFiles::Note(error);
    throw;
  }
}

}  // namespace

bool Configs::Exists(const std::string& name) { return Assets::Exists(FileOf(name)); }

void Configs::Refuse(const std::string& name, const std::string& problem) {
  AsFile(name, [&] { throw JsonError(problem); });
  std::unreachable();
}

void Configs::SetClass(const std::string& name, const Class& assetClass) {
  Global<Registry>().classes[name] = assetClass;
}

std::shared_ptr<GameConfig> Configs::Load(const std::string& name, const Class& wanted) {
  Registry& registry = Global<Registry>();
  if (!registry.loaded.contains(name)) {
    const auto declared = registry.classes.find(name);
    const Class& assetClass = declared == registry.classes.end() ? wanted : declared->second;
    const auto asset =
        AsFile(name, [&] { return assetClass.read(Assets::ReadJson(FileOf(name))); });
    // A file that reads but holds what the game cannot use (an empty list that it needs, a zero
    // that it divides by) is refused there, and is as damaged as one that does not read.
    AsFile(name, [&] { asset->OnLoaded(); });
    registry.loaded[name] = asset;
    SetClass(name, assetClass);
  }
  const std::shared_ptr<GameConfig>& asset = registry.loaded[name];
  if (!wanted.includes(*asset)) {
    throw AssetError(FileOf(name), fmt::format("it is not a {}", TypeName(*wanted.type)));
  }
  return asset;
}

ScriptableBase& Configs::GetValueAsset(const std::string& name) {
  const auto& classes = Global<Registry>().classes;
  const auto known = classes.find(name);
  const auto asset = Load(name, known == classes.end() ? PlainForm(name) : known->second);
  auto* value = dynamic_cast<ScriptableBase*>(asset.get());
  if (!value) throw AssetError(FileOf(name), "it is not a value asset");
  return *value;
}

Configs::Class Configs::PlainForm(const std::string& name) {
  const std::map<std::string, Class> forms = {
      {"bool", ClassOf<ScriptableBool>()},     {"bool_array", ClassOf<ScriptableBoolArray>()},
      {"int", ClassOf<ScriptableInt>()},       {"int_array", ClassOf<ScriptableIntArray>()},
      {"float", ClassOf<ScriptableFloat>()},   {"float_array", ClassOf<ScriptableFloatArray>()},
      {"string", ClassOf<ScriptableString>()}, {"string_array", ClassOf<ScriptableStringArray>()}};
  return AsFile(name, [&] {
    const auto form = forms.find(Assets::ReadJson(FileOf(name))["type"].Or(""));
    if (form == forms.end()) {
      throw AssetError(FileOf(name),
                       "type: expected a plain form, since no class is declared for it");
    }
    return form->second;
  });
}

}  // namespace boltara
