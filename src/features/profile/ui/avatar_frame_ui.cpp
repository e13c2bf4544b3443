/*
 * Shows a face and its frame by looking up the artwork for each id.
 */
#include "features/profile/ui/avatar_frame_ui.h"

#include "engine/canvas/image.h"
#include "ui/theme/theme.h"

namespace boltara {

void AvatarFrameUI::SetProfile(int pIdAvatar, int pIdFrame) {
  SetAvatar(pIdAvatar);
  SetFrame(pIdFrame);
}

void AvatarFrameUI::Set(ProfileItemKind kind, int id) {
  Image& image = kind == ProfileItemKind::Avatar ? *_Avatar : *_Frame;
  const AvFAsset* asset = IAvatarFrameAssets::Service().Find(kind, id);
  // Hidden rather than left with the previous picture when the id is unknown.
  image.GetNode().SetActive(asset != nullptr);
  if (asset) image.SetSprite(asset->assetUI);
}

Element Portrait(float size) {
  // At size 156 the face is about 122 across.
  constexpr float kFaceShare = 0.78f;
  return Widget<AvatarFrameUI>("Portrait", [size](AvatarFrameUI& portrait) {
    // Both icons start hidden until Set finds artwork.
    return Stack(Vec2(size), Icon({}, size * kFaceShare).Hidden().Bind(portrait._Avatar),
                 Icon({}, size).Hidden().Bind(portrait._Frame));
  });
}

}  // namespace boltara
