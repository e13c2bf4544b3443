#pragma once

#include "features/profile/catalogue.h"
#include "ui/theme/element.h"

namespace boltara {

class Image;

// A face in its frame. An unknown id leaves its place empty.
class AvatarFrameUI final : public Component {
 public:
  void SetProfile(int pIdAvatar, int pIdFrame);
  void SetAvatar(int id) { Set(ProfileItemKind::Avatar, id); }
  void SetFrame(int id) { Set(ProfileItemKind::Frame, id); }
  void Set(ProfileItemKind kind, int id);

  Ref<Image> _Avatar, _Frame;
};

// With an AvatarFrameUI to bind.
Element Portrait(float size);

}  // namespace boltara
