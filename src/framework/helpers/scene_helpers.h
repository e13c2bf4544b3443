#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace boltara {

// What Node and RectTransform do not offer themselves.
namespace GameExtensions {

// Never throws: a target that is missing is logged as an error.
void SetActive(const Ref<Component>& target, bool value);
// Both also set z to 0.
void SetLocalPositionX(Node& target, float x);
void SetLocalPositionY(Node& target, float y);

}  // namespace GameExtensions

namespace GameHelper {

// For the caller to run: RunWhileActive(GameHelper::DelayAction(action, 15)). In game time.
Task<> DelayAction(Action action, float timeDelay);
inline Task<> IEWait(Action action, float timeWait) {
  return DelayAction(std::move(action), timeWait);
}

bool InternetError();

}  // namespace GameHelper

// Each is over at once when there is nothing to do.
namespace SceneExtension {

Task<> LoadScene(std::string sceneName);
Task<> UnloadScene(std::string sceneName);

}  // namespace SceneExtension

namespace ColorExtension {

// White for a text that is no colour.
Rgba ToColor(std::string_view colorCode);

}  // namespace ColorExtension

}  // namespace boltara
