/*
 * Declares the component that links the slots, the ledger and the colour chooser. Init supplies
 * the temporary row and the difficulty, SetLevel fills the ledger, and StartCreateBox makes the
 * first boxes, in that order. From then on the slots' own reports drive it.
 */
#pragma once

#include "board/contracts/box_services.h"
#include "board/generator/box_color_chooser.h"
#include "board/generator/color_ledger.h"
#include "contracts/difficulty.h"
#include "engine/audio/sound_clip.h"
#include "framework/services/needs.h"

namespace boltara {

// Keeps a box in each open slot below it, for as long as some screw has no hole yet.
class BoxCreator : public Component,
                   public IBoxCreatorService,
                   public Needs<IHolesTempService, ILevelDifficultyHandle*> {
 public:
  void Init(IHolesTempService& holesTemp, ILevelDifficultyHandle* difficulty) override;

  void SetLevel(Level& level, int levelIndex) override;
  Task<> StartCreateBox() override;
  void AddMoreBox() override;
  void DisableBoxAds() override;
  Subscription RegisterOnNewBoxCreated(const Object& owner,
                                       std::function<void(Box&)> callback) override;
  void ResetHandle();

  bool IsCreatingBox() const override;
  bool IsDovezMovingInside() const override;
  bool IsBoxAnimating() const override;
  bool IsFullBoxUnlocked() const override;
  BoxSlot* GetSlot(int index) const override;
  std::vector<Ref<Box>> GetActiveBoxes() const override;
  IHole* GetEmptyHole(const IColor& color) const override;

  float DifficultRate() const override;
  std::map<eColorType, float> ScoreByColorDict() const override { return _ledger.ColorPoints(); }
  int GetRequireMoveMin() const override;

  void PrepareIntro() override;
  Task<> PlayIntro() override;
  void ForceIntro() override;

  SoundClip clipWoosh;

 protected:
  void OnCreate() override;

 private:
  // LevelStart is passed on to the slot as a flag, and Rescue adds a rescue colour to the
  // situation. Refill does neither.
  enum class Occasion { LevelStart, Refill, Rescue };

  Task<> CreateBox(Ref<BoxSlot> slot, Occasion occasion);
  Task<> Refill(Ref<BoxSlot> slot);
  Task<> SortSoon();
  BoxSituation Situation(Occasion occasion) const;
  std::vector<EDovezShape> ShapesFor(eColorType color);
  void CentreSlots();
  void MakePicturesAhead() const;
  Task<> BringIn(int leftSlot, int rightSlot);

  Ref<IHolesTempService> _holesTemp;
  // May be null, in which case DifficultRate gives 1.
  Ref<ILevelDifficultyHandle> _difficulty;
  // Filled once in OnCreate. Positions matter: the intro addresses slots 0 to 3 by index.
  std::vector<Ref<BoxSlot>> _slots;
  ColorLedger _ledger;
  // Keeps the point of its last choice by difficulty, so the order of the boxes affects later
  // colours.
  BoxColorChooser _chooser;
  int _levelPlay = -1;
  // Refills waiting for their frame, before the slot itself reports that it is creating.
  int _pendingRefills = 0;
  Signal<Box&> _onBoxCreated;
};

}  // namespace boltara
