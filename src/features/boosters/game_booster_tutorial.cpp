/*
 * Leads the player through a first booster use and then carries it out. ShowTutorial waits in
 * WaitForTap, which puts up the overlay, lifts the button over the dimming and lights up the part
 * of the board concerned. Hide undoes this when WaitForTap ends, so the overlay is gone before the
 * booster is taken from the stock and used. If the level ends first, nothing is spent.
 */
#include "features/boosters/game_booster_tutorial.h"

#include "board/boxes/box.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_renderer.h"
#include "board/level/level.h"
#include "contracts/game_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/cut_out.h"
#include "engine/canvas/image.h"
#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/boosters/booster_extension.h"
#include "features/boosters/ui/booster_layouts.h"
#include "features/boosters/ui/button_booster.h"

namespace boltara {

namespace {

constexpr size_t kScrewsToSweep = 3;
constexpr double kParkingSeconds = 0.5;
// Added to the hole's whole size, not per side: a size delta of 200 by 100 becomes 236 by 144.
constexpr Vec2 kSpotlightMargin{36, 44};

const char* HintFor(eBoosterType boosterType) {
  switch (boosterType) {
    case eBoosterType::Drill:
      return "Use the Drill to drill another hole in the board";
    case eBoosterType::Hammer:
      return "Tap here to use the Hammer and break this object!";
    case eBoosterType::Broom:
      return "Tap here to use Clear and empty this hole!";
    case eBoosterType::Magnet:
      return "Use a Magnet to attract all the nails that are the same color as the initial box";
    default:
      throw std::out_of_range("boosterType");
  }
}

}  // namespace

void GameBoosterTutorial::Init(IBoosterService& boosterService, IBoxCreatorService& boxCreator,
                               IHolesTempService& holesTemp) {
  _boosterService = boosterService;
  _boxCreator = boxCreator;
  _holesTemp = holesTemp;
}

void GameBoosterTutorial::OnCreate() {
  gameBoosterTutorialButton->SetOnClick([this] { _btnBoosterClicked = true; });
}

Task<> GameBoosterTutorial::ShowTutorial(eBoosterType boosterType) {
  co_await WaitForTap(boosterType);
  if (HasLevelEnded()) co_return;
  // UseBooster does not spend, so the booster is taken here. The stock is not checked; the unlock
  // bonus of at least one covers it.
  BoosterExtension::AddBoosterAmount(boosterType, -1, "tutorial");
  co_await NextFrame();
  co_await _boosterService->UseBooster(boosterType, EBoosterUsePlacement::tutorial);
}

Task<> GameBoosterTutorial::WaitForTap(eBoosterType boosterType) {
  // Set up before the first step, so that an exception from a later one also clears the overlay.
  // The Ref tells whether the component still exists by then.
  const ScopeExit hide([self = Ref(this)] {
    if (self) self->Hide();
  });
  txtTutorial->SetText(HintFor(boosterType));
  container->SetActive(true);
  if (boosterType == eBoosterType::Broom) {
    ParkScrews();
    co_await Delay(kParkingSeconds);
  }
  HighlightButton(*Ref(_boosterService->GetButton(boosterType)));
  if (Node* part = BoardPartOf(boosterType)) Spotlight(*part);

  // Cleared just before the wait, so that a tap left from an earlier run or from the parking delay
  // does not count.
  _btnBoosterClicked = false;
  co_await WaitUntil([this] { return _btnBoosterClicked || HasLevelEnded(); });
}

void GameBoosterTutorial::HighlightButton(Node& button) {
  button.Get<ButtonBooster>()->RefreshUsability();
  // A canvas of its own gives the button its own sorting order; Hide destroys it again.
  _highlight = button.Add<Canvas>(kBoosterHighlightOrder);
  _highlight->overrideSorting = true;
  groupHint->SetActive(true);
  gameBoosterTutorialButton->GetNode().SetPosition(button.Position());
}

// The hammer gets no spotlight, the magnet gets the first active box if there is one, and the
// other kinds get the row of holes.
Node* GameBoosterTutorial::BoardPartOf(eBoosterType boosterType) const {
  if (boosterType == eBoosterType::Hammer) return nullptr;
  if (boosterType != eBoosterType::Magnet) return &_holesTemp->RowNode();
  const std::vector<Ref<Box>> boxes = _boxCreator->GetActiveBoxes();
  return boxes.empty() ? nullptr : boxes.front()->root.Get();
}

// The board is drawn before every overlay, so it cannot be lifted over the dimming like the button.
void GameBoosterTutorial::Spotlight(Node& target) {
  Node& hole = dimming->hole->GetNode();
  hole.SetActive(true);
  // The margin is added to the size that FitTo leaves, so FitTo has to come first.
  dimming->FitTo(target);
  hole.UiRect().SetSizeDelta(hole.UiRect().SizeDelta() + kSpotlightMargin);
}

// Gives the broom something to sweep: free screws that no box wants.
void GameBoosterTutorial::ParkScrews() {
  const std::vector<Ref<Box>> boxes = _boxCreator->GetActiveBoxes();
  for (const Ref<Dovez>& screw : Services::Get<Level>().Screws()) {
    if (_liftedScrews.size() == kScrewsToSweep) break;
    if (!screw || screw->State() != DovezState::Idle || !screw->IsPublicDovez()) continue;
    // TryMove comes last because it acts on the screw: one whose colour matches an active box must
    // not be moved.
    if (std::ranges::count(boxes, screw->Color(), &Box::Color) > 0 || !screw->TryMove()) continue;
    Node& look = screw->dovezRenderer->Renderer()->GetNode();
    _liftedScrews.push_back({look, look.Layer()});
    look.SetLayer(kTutorialLayer);
  }

  // Takes over the main camera's pose and field of view, so that the lifted screws appear where
  // they stand on the board.
  const Ref<Camera> mainCamera = Camera::Main();
  tutorialCamera->GetNode().SetParent(mainCamera->GetNode());
  tutorialCamera->GetNode().ResetLocalPose();
  tutorialCamera->SetFieldOfView(mainCamera->FieldOfView());
  tutorialCamera->GetNode().SetActive(true);
}

void GameBoosterTutorial::Hide() {
  // The exchange empties the list, so ParkScrews starts counting from zero next time.
  for (const LiftedScrew& screw : std::exchange(_liftedScrews, {})) {
    if (screw.node) screw.node->SetLayer(screw.layer);
  }
  if (_highlight) _highlight->Destroy();
  container->SetActive(false);
  groupHint->SetActive(false);
  dimming->hole->GetNode().SetActive(false);
  tutorialCamera->GetNode().SetActive(false);
}

}  // namespace boltara
