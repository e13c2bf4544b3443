/*
 * Wraps engine calls for nodes, delays, scenes and colours, and keeps no state between calls.
 */
#include "framework/helpers/scene_helpers.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace boltara {

void GameExtensions::SetActive(const Ref<Component>& target, bool value) {
  // The target is dereferenced inside the lambda, so that LogFailure can catch what a missing one
  // throws.
  LogFailure([&] { target->GetNode().SetActive(value); });
}

void GameExtensions::SetLocalPositionX(Node& target, float x) {
  target.SetLocalPosition({x, target.LocalPosition().y, 0});
}
void GameExtensions::SetLocalPositionY(Node& target, float y) {
  target.SetLocalPosition({target.LocalPosition().x, y, 0});
}

// The action is taken by value because the coroutine goes on using it after the call that made the
// task has returned.
Task<> GameHelper::DelayAction(Action action, float timeDelay) {
  co_await Delay(timeDelay);
  Call(action);
}

bool GameHelper::InternetError() { return !Platform::Get().device->IsNetworkReachable(); }

Task<> SceneExtension::LoadScene(std::string sceneName) {
  if (!Scenes::IsLoaded(sceneName)) co_await Scenes::LoadAsync(sceneName);
}

Task<> SceneExtension::UnloadScene(std::string sceneName) {
  // Hands on the task of Unload itself, with no coroutine around it.
  return Scenes::Unload(std::move(sceneName));
}

Rgba ColorExtension::ToColor(std::string_view colorCode) {
  return ParseColor(colorCode).value_or(Rgba());
}

}  // namespace boltara
