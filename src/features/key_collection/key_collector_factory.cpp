#include "features/key_collection/key_collector_factory.h"

#include <algorithm>
#include <vector>

#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "contracts/global_data.h"
#include "engine/core/rng.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "features/key_collection/key_collector_key.h"
#include "features/key_collection/key_model.h"

namespace boltara::KeyCollection {
namespace {

// Over the head it stands out from the screw, yet leaves its colour to be seen and reaches no
// neighbour's head.
constexpr float kKeyScale = 1.2f;

// Turns the key about the screw's axis, so that its bow points up the screen.
void Upright(Node& key) {
  constexpr Vec3 kTopWhenLevel{0, 0, 0.01f};
  const Vec3 up = glm::inverse(key.Rotation()) * (kUp + kTopWhenLevel);
  key.SetLocalRotation(AngleAxis(glm::degrees(std::atan2(up.x, up.z)), kUp));
}

}  // namespace

int KeyCollector_Factory::GetKeyCount(int playingLevel) {
  // The remainder keeps the dividend's sign, so every level up to the start level takes the first.
  const int index = std::clamp((playingLevel - StartLevel) % static_cast<int>(Configs.size()), 0,
                               static_cast<int>(Configs.size()) - 1);
  return Configs[index];
}

// A level with fewer screws than keys gets a key on each of its screws.
void KeyCollector_Factory::ImplementEvent() {
  if (!_counter->IsActive()) return;
  const Level* level = Services::TryGet<Level>();
  if (!level) return;

  std::vector<Dovez*> screws;
  for (const Ref<Dovez>& screw : level->Screws()) {
    if (screw) screws.push_back(screw.Get());
  }
  const int count = std::min(GetKeyCount(GlobalData::PlayingLevel()), int(screws.size()));
  Rng rng = NewRng();
  for (int placed = 0; placed < count; ++placed) {
    const int pick = rng.Range(placed, static_cast<int>(screws.size()));
    std::swap(screws[placed], screws[pick]);
    InsKey(*screws[placed]);
  }
}

void KeyCollector_Factory::InsKey(Dovez& screw) {
  Node& node = screw.GetNode().AddChild("KeyCollector_Key");
  node.SetLocalScale(kKeyScale);
  node.Add<MeshRenderer>(KeyModel(), Material::Glossy());
  Upright(node);
  node.Add<KeyCollector_Key>().SetUp(screw, GetNode());
}

}  // namespace boltara::KeyCollection
