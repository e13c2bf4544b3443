/*
 * Works the green backdrop and the replaceable board background. A chosen sprite name is kept in
 * global state and not in the component, so OnStart can put it on the background of the next level
 * scene; OnCreate registers the current background for TryGet.
 */
#include "devtools/creative/creative_marks.h"

#include "engine/canvas/image.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "framework/services/services.h"

namespace boltara {
namespace {

struct BackgroundOverride {
  std::string sprite;
};

}  // namespace

void GreenScreen::OnCreate() {
  if (greenContainer) greenContainer->SetActive(false);
}

void GreenScreen::ToggleActivate() {
  if (greenContainer) greenContainer->SetActive(!greenContainer->IsActiveSelf());
}

GameBackground* GameBackground::TryGet() { return Services::TryGet<GameBackground>(); }

std::string& GameBackground::OverrideBgName() { return Global<BackgroundOverride>().sprite; }

void GameBackground::OnCreate() {
  _image = GetNode().Get<Image>();
  Services::Set(*this);
}

void GameBackground::OnStart() {
  if (!OverrideBgName().empty()) OverrideBg(OverrideBgName());
}

void GameBackground::OverrideBg(const std::string& sprite) {
  OverrideBgName() = sprite;
  // The name is stored by now, so the choice holds even where the node has no image.
  if (!_image) return;
  _image->SetSprite(Sprite(sprite));
  _image->color = Rgba(1, 1, 1, 1);
}

}  // namespace boltara
