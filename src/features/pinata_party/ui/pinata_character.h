#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/theme/element.h"

namespace boltara {

class ClipPlayer;

namespace PinataParty {

// The names by which the pinata's skeleton is addressed.
namespace pinata_clip {
inline constexpr const char* Apear = "Apear";
inline constexpr const char* Broken = "Broken";
inline constexpr const char* Idle = "idle";
inline constexpr std::array<const char*, 3> skins = {"Skin_01", "Skin_02", "Skin_03"};
inline constexpr const char* kRopeSlot = "Rope";
inline constexpr const char* kLongRope = "Rope1";
inline constexpr const char* kShortRope = "Rope2";
}  // namespace pinata_clip

// The pinatas of the popup's bar and of the home button: as many as a set has milestones.
inline constexpr int kPinataSlots = 4;

// The skin of the pinata with that index: the first two have their own, the rest share the third.
const char* SkinOfPinata(int pId);
// The small picture of the whole pinata in that skin.
std::string PinataIcon(int pId);

// Dresses the popup's big pinata by the milestones reached, and hangs it by its short rope.
class PinataSkin final : public Component {
 public:
  void SetSkinPinata(int pId);

  // The pinata's own, on its node, unless it is set.
  Ref<ClipPlayer> skeletonGraphic;
  std::string slotName = pinata_clip::kRopeSlot;
  std::string attachmentName = pinata_clip::kShortRope;

 protected:
  void OnEnable() override;

 private:
  ClipPlayer* Skeleton();
};

// A paper donkey on a rope, with its clips and skins. Its pivot is the top of its rope.
Element PinataCharacter(float scale = 1);

}  // namespace PinataParty
}  // namespace boltara
