/*
 * Plays built levels to check the boxes, their slots, the row of holes below them and the holding
 * box. A screw goes to a box of its colour or is parked in the row, from where a later box draws
 * it; a sweep moves parked screws on to the holding box, which gives them up in the same way. Most
 * tests set up such a position, then step frames until the screws and boxes have arrived, because
 * the moves take time.
 */
#include "board/boxes/boltara_factory.h"
#include "board/boxes/box_slot.h"
#include "board/contracts/booster_hooks.h"
#include "board/row/awesome_box.h"
#include "contracts/board_tools.h"
#include "contracts/game_events.h"
#include "contracts/monetisation.h"
#include "engine/canvas/atlas.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "support/board_test.h"

namespace boltara {
namespace {

using enum eColorType;

// Fast mode that cannot be turned off: the setters do nothing.
class FastMode : public Object, public IFastModeService {
 public:
  bool IsFastMode() const override { return true; }
  void SetIsFastMode(bool) override {}
  void ToggleFastMode() override {}
};

// Keeps each claim instead of showing a popup, so that a test decides when, and how often, the
// player claims.
struct Offer : ICanShowPopupAdsAddBox, IAddBoxOffer {
  bool CanShow() const override { return true; }
  void ShowPopupAddBox(Action onClaim) override { claims.push_back(onClaim); }
  std::vector<Action> claims;
};

class BoxesTest : public BoardTest {
 protected:
  // Three screws each of five colours, of which two have a box.
  void PlayFiveColors() { Play(Wall(15)); }

  // Goes by the empty holes. A screw takes its hole before it lands, so the box can be full here
  // with screws still in the air.
  void Fill(const Box& box) {
    while (box.GetEmptyHole()) TapScrew(*level->GetRandomDovez(box.Color()));
  }
  // Sends the screw to the row even when a box of its colour is open, which a tap would not do.
  Dovez& Park(eColorType color) {
    Dovez& screw = *level->GetRandomDovez(color);
    EXPECT_TRUE(screw.TryMoveTemp());
    return screw;
  }
  static AwesomeBox& Holding() { return *Scenes::Find<AwesomeBox>(); }
  // Only starts the collecting; the caller has to step frames for the screw to get there.
  static void Collect(Dovez& screw) { Holding().Run(Holding().CollectDovez(screw)); }
};

TEST_F(BoxesTest, AFullBoxClosesAndTheNextDrawsTheParkedScrews) {
  Play(Wall(15),
       {Red, Red, Red, Blue, Blue, Blue, Green, Green, Green, Red, Red, Red, Blue, Blue, Blue});
  const Colors first = BoxColors();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0], first[1]);

  // A Ref, as the box is destroyed during the test: it turns empty then, which the condition below
  // waits for.
  const Ref<Box> box = Boxes().GetSlot(0)->LinkBox();
  Fill(*box);
  Wait(0.9);
  EXPECT_FALSE(box->IsCompleted()) << "the last screw is still flying";
  // No frame on the way may look as if the player were stuck.
  EXPECT_TRUE(StepUntil([&] {
    EXPECT_TRUE(IsMoving());
    return !box && Boxes().GetSlot(0)->LinkBox();
  }));
  // 15 screws less the three in the closed box.
  EXPECT_EQ(Progress().CurrentDovez(), 12);

  Box& next = *Boxes().GetSlot(0)->LinkBox();
  Dovez& early = *level->GetRandomDovez(next.Color());
  EXPECT_FALSE(early.CanMoveBox()) << "the box is still coming in";
  // Its box cannot take it yet, so the tap parks it in the row, and the box must draw it over once
  // it has arrived.
  TapScrew(early);
  EXPECT_EQ(early.State(), DovezState::Temp);
  EXPECT_TRUE(StepUntil([&] { return early.State() == DovezState::Box; }, 2.1));
}

TEST_F(BoxesTest, AFullRowIsNotLeftFullWhileABoxWantsOneOfItsScrews) {
  PlayFiveColors();
  // Three screws without a box and a fourth that has one fill all four holes. The box then draws
  // the fourth, which leaves one free.
  for (int i = 0; i < 3; ++i) IdleScrew(false)->TryMove();
  Park(BoxColors()[0]);
  Settle();
  EXPECT_EQ(TempRow().GetFreeHoleCount(), 1);
}

TEST_F(BoxesTest, ASecondBoxOfAColourHasHolesOnlyForTheScrewsWithoutOne) {
  Build(
      [](Node& node) {
        Wall(6)(node);
        node.GetInChildren<Dovez>(Inactive::Include)->SetShape(EDovezShape::Star);
        node.Get<Level>()->colorDistributionConfig = {{{0, 1}}};
      },
      {Red, Red, Red, Red, Red, Blue});
  Start();
  // Two slots are opened, yet only one more box comes. Red and blue have the first two; of the
  // five reds two are left over, and after their box no screw is without one.
  Boxes().AddMoreBox();
  Boxes().AddMoreBox();
  Settle();
  ASSERT_EQ(BoxColors().size(), 3u);
  const Box& second = *Boxes().GetSlot(2)->LinkBox();
  ASSERT_EQ(second.holes.size(), 2u);
  // The one star among the reds is provided for elsewhere, so neither of these holes may ask for
  // it.
  for (const Ref<Hole>& hole : second.holes) EXPECT_EQ(hole->Shape(), EDovezShape::None);

  // Backwards, so that the star, screw 0, is the last to go and must still find its hole.
  for (int i = 5; i >= 0; --i) TapScrew(i);
  Settle();
  EXPECT_EQ(Progress().GetLevelProgress(), 1);
  EXPECT_TRUE(BoxColors().empty());
}

// Only a later box has a hole for the star; the level's loading has its picture made all the same,
// as it has each colour's box and lid, so that the box's first frame rasterises nothing.
TEST_F(BoxesTest, AStarHoleThatOnlyALaterBoxShowsIsMadeWhileTheLevelLoads) {
  Build(Wall(15),
        {Red, Red, Red, Blue, Blue, Blue, Green, Green, Green, Red, Red, Red, Blue, Blue, Blue});
  // Set before Start, so that the loading sees a star on a green screw, whose colour has no box at
  // first.
  Screw(8).SetShape(EDovezShape::Star);
  Start();
  ASSERT_EQ(std::ranges::count(BoxColors(), Green), 0);
  DrawList list;
  // Gathering is what moves the work ahead along, a part in each frame. The limit turns work that
  // never ends into a failure instead of a hang.
  for (int frame = 0; !Global<PicturesAhead>().IsDone(); ++frame) {
    ASSERT_LT(frame, 120);
    list.Gather();
  }
  list.Gather();
  // Takes away what loading has put into the atlas, so that the next call shows only what was
  // added after it.
  Global<Atlas>().TakeUploads();

  // Puts the star into a box already in view, which saves playing on until the green one comes.
  Boxes().GetSlot(0)->LinkBox()->holes.back()->SetShape(EDovezShape::Star);
  list.Gather();
  EXPECT_TRUE(Global<Atlas>().TakeUploads().empty()) << "the star was made in view";
}

TEST_F(BoxesTest, AnUnlockedSlotGetsOneRescueBoxForTheMostParkedColour) {
  Offer& offer = Services::Create<Offer, ICanShowPopupAdsAddBox, IAddBoxOffer>();
  int unlocks = 0;
  EventBus<AddMoreBoxEvent>::Subscribe(owner, [&] { ++unlocks; });
  PlayFiveColors();
  const eColorType most = IdleScrew(false)->Color();
  Park(most);
  Park(most);
  Settle();

  BoxSlot& slot = *Boxes().GetSlot(2);
  // An open slot offers nothing: of the three taps only the two on the locked slot leave a claim.
  Tap(*Boxes().GetSlot(0));
  Tap(slot);
  Tap(slot);
  ASSERT_EQ(offer.claims.size(), 2u);
  offer.claims[0]();
  const Ref<Box> box = slot.LinkBox();
  EXPECT_EQ(box->Color(), most);
  EXPECT_TRUE(StepUntil([] { return TempRow().IsCacheEmpty(); }, 0.6));

  // The second claim finds the slot unlocked, and must neither replace its box nor send the event
  // again.
  offer.claims[1]();
  EXPECT_EQ(slot.LinkBox(), box.Get());
  EXPECT_EQ(unlocks, 1);
}

// One box more shows the third slot and leaves the fourth hidden.
TEST_F(BoxesTest, TheFirstLevelHidesItsLockedSlotsUntilOneIsGiven) {
  Build(Wall(15));
  Start(1);
  EXPECT_FALSE(Boxes().GetSlot(2)->GetNode().IsActiveSelf());
  Boxes().AddMoreBox();
  EXPECT_EQ(BoxColors().size(), 3u);
  EXPECT_FALSE(Boxes().GetSlot(3)->GetNode().IsActiveSelf());
  EXPECT_THROW(Services::Get<BoltaraFactory>().CreateBox(*canvas, {}, {}, 4), std::out_of_range);
}

TEST_F(BoxesTest, TheRowCountsItsColoursAndGrowsByOneHole) {
  Play(Wall(15), {Red, Blue, Blue, Red});
  for (int i = 0; i < 4; ++i) Screw(i).TryMoveTemp();
  // Two of each are parked, and the tie goes to red, which was parked first. The colours passed
  // below are left out of the count, so with both left out the row counts as empty.
  EXPECT_EQ(TempRow().GetMostColor(), Red);
  EXPECT_EQ(TempRow().GetMostColor(Colors{Red}), Blue);
  EXPECT_EQ(TempRow().GetMostColor(Colors{Red, Blue}), None);
  EXPECT_TRUE(TempRow().IsCacheEmpty(Colors{Red, Blue}));

  // Drilled twice, but the row grows only from four holes to five.
  for (int i = 0; i < 2; ++i) Finish(TempRow().DrillNewHole({}));
  Wait(0.25);
  const auto holes = TempRow().GetActiveHoles();
  ASSERT_EQ(holes.size(), 5u);
  EXPECT_TRUE(TempRow().IsFullHoleUnlocked());
  // The row is centred anew: of five holes the third is in the middle, and the outer two are
  // equally far from it.
  EXPECT_EQ(holes[2]->GetNode().LocalPosition().x, 0);
  EXPECT_EQ(holes[4]->GetNode().LocalPosition().x, -holes[0]->GetNode().LocalPosition().x);
}

TEST_F(BoxesTest, SweptScrewsWaitInTheHoldingBoxForTheirBox) {
  PlayFiveColors();
  const eColorType color = IdleScrew(false)->Color();
  Park(color);
  // The pause lets the first screw settle while the second is still on its way when the sweep
  // begins, so that both cases are covered.
  Wait(1.5);
  Park(color);
  Finish(TempRow().CleanBroom({}));
  Wait(3);
  EXPECT_EQ(TempRow().GetFreeHoleCount(), 4);
  EXPECT_FALSE(TempRow().IsDovezMovingInside());
  EXPECT_EQ(Holding().Screws().size(), 2u);

  Park(color);
  Boxes().AddMoreBox();
  // The new box takes the two screws from the holding box and the one from the row, which leaves
  // 12 of 15. The emptied holding box then has to hide.
  EXPECT_TRUE(StepUntil([] { return Progress().CurrentDovez() == 12; }));
  EXPECT_FALSE(Holding().boxContainer->IsActiveSelf());
}

TEST_F(BoxesTest, TheHoldingBoxLeavesAScrewThatFoundABoxAndComesBackForTheNext) {
  PlayFiveColors();
  Dovez& lucky = Park(BoxColors()[0]);
  Collect(lucky);
  // Five frames in, the collecting is under way but not finished, so the move to the box has to
  // win over it.
  Step(5);
  ASSERT_TRUE(lucky.TryMoveBox());
  Wait(0.4);
  EXPECT_EQ(lucky.State(), DovezState::Box);
  EXPECT_TRUE(Holding().Screws().empty());

  // It is sliding out by now.
  Collect(*IdleScrew(false));
  Wait(3);
  EXPECT_EQ(Holding().Screws().size(), 1u);
  EXPECT_TRUE(Holding().boxContainer->IsActiveSelf());
  // Back at its resting place, and not stopped where the slide out was broken off.
  EXPECT_EQ(Holding().boxContainer->LocalPosition().x, 0);
}

TEST_F(BoxesTest, FastModeNeedsAFrameForEachBox) {
  Services::Create<FastMode, IFastModeService>();
  PlayFiveColors();
  // Five boxes have to pass through the slots, and eight frames leave some to spare. Each round
  // takes all screws that have a box, then one step lets the next boxes in, without any animation
  // between.
  for (int frame = 0; frame < 8; ++frame) {
    while (Dovez* screw = IdleScrew(true)) screw->TryMove();
    EXPECT_FALSE(Boxes().IsBoxAnimating());
    Step();
  }
  EXPECT_EQ(Progress().GetLevelProgress(), 1);
}

}  // namespace
}  // namespace boltara
