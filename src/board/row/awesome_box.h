#pragma once

#include "board/contracts/box_services.h"
#include "board/contracts/hole.h"
#include "board/contracts/obstacle_contracts.h"
#include "framework/services/needs.h"

namespace boltara {

class Text;

// The holding box: room for any number of screws, in view only while it has some.
class AwesomeBox : public Component,
                   public IAwesomeBoxService,
                   public IHole,
                   public Needs<IBoxCreatorService> {
 public:
  void Init(IBoxCreatorService& boxCreator) override;

  Task<> CollectDovez(Ref<Dovez> screw) override;
  void MakePicturesAhead() override;

  Node& GetRootTransform() override { return *rootDovez; }
  void LinkDovez(Dovez& screw) override;
  void UnlinkDovez(Dovez& screw) override;
  void EndMove(Dovez& screw) override;
  DovezState GetDovezState() const override { return DovezState::AwesomeBox; }

  // In order of arrival, those that are still flying in included.
  const DovezList& Screws() const { return _screws; }
  const DovezList& MovingScrews() const { return _movingScrews; }
  void ResetHandle();

  Ref<Node> boxContainer;
  Ref<Node> rootDovez;
  // The screws lie on one another, so a badge says how many there are.
  Ref<Node> badge;
  Ref<Text> txtCount;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Task<> Collect(Ref<Dovez> screw);
  Task<> SlideIn();
  void SlideOutIfEmpty();
  Task<> CheckFreeCache();
  void ShowLanded();

  DovezList _screws, _movingScrews;
  bool _isShown = false;
  int _awaited = 0;  // Screws that wait for the box to slide in.
};

}  // namespace boltara
