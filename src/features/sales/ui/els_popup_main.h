#pragma once

#include <optional>
#include "features/sales/ui/els_pack_view.h"
#include "framework/pools/pools_container.h"
#include "framework/services/needs.h"
#include "ui/popups/popup.h"

namespace boltara {

class ChestProgress;
class Image;
class Text;

// The next steps of the endless sale along a winding path. It keeps its cards between showings.
class ELS_Popup_Main final : public Popup, public Needs<IEndlessSaleService> {
 public:
  static constexpr int kSlots = 6;

  static void Build(ELS_Popup_Main& popup);

  void Init(IEndlessSaleService& sale) override { _sale = sale; }

  // The slots, and last the point from which a new card comes in.
  std::vector<Vec2> _TransitionPoints;
  Ref<Node> _PackParent;
  std::optional<ObjectTemplate> packTemplate;
  // From each slot to the next.
  std::vector<Ref<Image>> _Arrows, _ArrowsLight;
  Ref<Text> _TxtTitle;
  Ref<Node> _OBFinish;
  Ref<ChestProgress> _ChestProgress;

 protected:
  void StartEnter() override;
  void OnUpdate() override;

 private:
  bool ShowsPresentSteps() const;
  int StepsInAll() const;
  int StepsClaimed() const;
  void Rebuild();
  ELS_Pack_View& AddView(int step);
  void Present();
  Task<> ShowPacks();
  Task<> SweepLights();
  void OnCollect(ELS_Pack_View& view);
  Task<> Collect(Ref<ELS_Pack_View> view);
  Task<> MovePacks();
  Task<> MoveToSlot(Ref<ELS_Pack_View> view, int slot);
  int ViewCount() const { return static_cast<int>(_LtPacks.size()); }

  Ref<IEndlessSaleService> _sale;
  std::optional<PoolsContainer<ELS_Pack_View>> _pool;
  // In the order of their slots; the first is the current step's.
  std::vector<Ref<ELS_Pack_View>> _LtPacks;
  const EndlessSaleChain* _shownChain = nullptr;
  int _shownStep = 0;
  TaskHandle _presenting;
};

Element EndlessSaleHomeButton();

}  // namespace boltara
