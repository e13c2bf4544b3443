#pragma once

#include "board/contracts/box_services.h"
#include "framework/services/needs.h"

namespace boltara {

class CanvasGroup;
class HorizontalGrid;
class IBroom;
class IDrill;

// The row of holes in which screws wait for a box of their colour.
class HolesTemp : public Component, public IHolesTempService, public Needs<IBoxCreatorService> {
 public:
  static constexpr int MAX_HOLE = 5;
  // Waiting screws are offered to the boxes on every frame whose number is a multiple of this.
  static constexpr int kHandOnFrames = 60;

  void Init(IBoxCreatorService& boxCreator) override;

  IHole* GetEmptyHole() const override;
  int GetFreeHoleCount() const override;
  bool IsHoleFullDovez() const override { return GetFreeHoleCount() == 0; }
  bool IsDovezMovingInside() const override;
  bool IsFullHoleUnlocked() const override;
  std::vector<Ref<Hole>> GetActiveHoles() const override;
  float GetHolesContainDovezCount() const override;
  bool IsCacheEmpty(std::span<const eColorType> excludeColors) const override;
  eColorType GetMostColor(std::span<const eColorType> excludeColors) const override;
  Vec3 GetNextWorldPosition() const override;
  Node& RowNode() const override { return GetNode(); }

  Task<> DrillNewHole(Vec2 startScreenPoint) override;
  Task<> CleanBroom(Vec2 startScreenPoint) override;

  void PrepareIntro() override;
  Task<> PlayIntro() override;
  void ForceIntro() override;

  // The holes are its children.
  Ref<HorizontalGrid> horizontalGrid;
  Ref<CanvasGroup> canvasGroup;
  // Both are empty on a board without boosters.
  Ref<IBroom> broom;
  Ref<IDrill> drill;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CheckFreeCache();
  std::vector<eColorType> ParkedColors(std::span<const eColorType> excludeColors) const;
  void OpenNextHole();

  std::vector<Ref<Hole>> _holes;
};

}  // namespace boltara
