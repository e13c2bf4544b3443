#pragma once

#include "framework/services/services.h"
#include "ui/buttons/v_button.h"
#include "ui/views/page.h"

namespace boltara {

class IPageInGame : public IService<IPageInGame> {
 public:
  virtual void Active(bool isActive) = 0;
  virtual Task<> Enter() = 0;
  virtual Task<> Exit() = 0;
  // Names its pictures ahead while it is still hidden, to be made before it enters.
  virtual void MakePicturesAhead() = 0;
};

// What lies around the board while a level is played: the top bar and the boosters.
class PageInGame final : public Page, public IPageInGame {
 public:
  void Active(bool isActive) override;
  Task<> Enter() override { return Page::Enter(); }
  Task<> Exit() override { return Page::Exit(); }
  void MakePicturesAhead() override;

  Ref<VButton> btnPause;

 protected:
  void OnAwake() override;
};

// Below a level scene's root: the canvas of its pages.
inline constexpr const char* kLevelPagesCanvas = "Pages";

// What both level scenes have: the board and the level's page, which names the level, or the day
// in the daily scene.
void BuildLevelScene(Node& scene);
// The normal level's controller and banner, after BuildLevelScene.
void BuildGameScene(Node& scene);

}  // namespace boltara
