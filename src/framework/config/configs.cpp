#include "framework/config/configs.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

namespace {

struct Registry {
  std::map<std::string, Configs::Class> classes;
  std::map<std::string, std::shared_ptr<GameConfig>> loaded;
};

std::string FileOf(const std::string& name) { return "config/" + name + ".json"; }

std::shared_ptr<GameConfig> Read(const std::string& name, const Configs::Class& assetClass) {
  try {
    return assetClass.read(Assets::ReadJson(FileOf(name)));
  } catch (const JsonError& error) {
    throw AssetError(FileOf(name), error.what());
  }
}

}  // namespace

bool Configs::Exists(const std::string& name) { return Assets::Exists(FileOf(name)); }

void Configs::SetClass(const std::string& name, const Class& assetClass) {
  Global<Registry>().classes[name] = assetClass;
}

std::shared_ptr<GameConfig> Configs::Load(const std::string& name, const Class& wanted) {
  Registry& registry = Global<Registry>();
  if (!registry.loaded.contains(name)) {
    const auto declared = registry.classes.find(name);
    const auto asset = Read(name, declared == registry.classes.end() ? wanted : declared->second);
    // A file that reads but holds what the game cannot use (an empty list that it needs, a zero
    // that it divides by) is refused there, and is as damaged as one that does not read.
    try {
      asset->OnLoaded();
    } catch (const JsonError& error) {
      throw AssetError(FileOf(name), error.what());
    }
    registry.loaded[name] = asset;
    SetClass(name, declared == registry.classes.end() ? wanted : declared->second);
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
  const auto form = forms.find(Assets::ReadJson(FileOf(name))["type"].Or(""));
  if (form == forms.end()) {
    throw AssetError(FileOf(name),
                     "type: expected a plain form, since no class is declared for it");
  }
  return form->second;
}

}  // namespace boltara
