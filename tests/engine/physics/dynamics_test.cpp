/*
 * Hangs planks on hinges, drops cubes and locks a load to a carrier, then steps the engine and
 * checks where the bodies end up. The fixture puts its boxes under one board node, so turning the
 * board carries the whole set-up along. A body is placed and jointed first and freed with
 * SetKinematic(false) last, after which the simulation moves it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

constexpr Vec3 kPlank{3, 0.5f, 0.2f};
constexpr int kKeptOutLayer = 4;

class DynamicsTest : public EngineTest {
 protected:
  RigidBody& AddBox(Vec3 position, Vec3 size, int layer = 0) {
    Node& node = board.AddChild();
    node.SetLayer(layer);
    node.SetLocalPosition(position);
    node.Add<BoxCollider>(size);
    return node.Add<RigidBody>();
  }

  // A level plank that hangs by its left end, at the origin.
  Node& HangPlank() {
    RigidBody& plank = AddBox({1.25f, 0, 0}, kPlank);
    HingeJoint& hinge = plank.GetNode().Add<HingeJoint>();
    hinge.connectedBody = board.AddChild().Add<RigidBody>();
    // The plank is 3 long with its centre 1.25 to the right, so this point lies 0.25 in from its
    // left end and falls on the connected body at the origin.
    hinge.anchor = {-1.25f, 0, 0};
    hinge.axis = kForward;
    hinge.keepsOutOf = MaskOf(kKeptOutLayer);
    plank.collidesWith = MaskOf(0);
    plank.angularDrag = 1.5f;
    plank.SetKinematic(false);
    return plank.GetNode();
  }

  Node& board = Scenes::KeepAlive().AddChild();
};

TEST_F(DynamicsTest, APlankSwingsFreelyBetweenFacesThatTouchIt) {
  AddBox({0, 0, 0.2f}, {8, 8, 0.2f});
  AddBox({0, 0, -0.17f}, {8, 8, 0.2f});  // Built a little into the plank.
  // Sits inside the plank from the start. It must not hold the plank, although keepsOutOf names
  // its layer.
  AddBox({1, 0, 0}, {0.2f, 0.2f, 1}, kKeptOutLayer);
  const Node& plank = HangPlank();
  Wait(10);
  EXPECT_LT(glm::distance(plank.Position(), Vec3(0, -1.25f, 0)), 0.05f);
}

TEST_F(DynamicsTest, APlankComesToRestOnWhatIsInItsWayAndGoesOnWithoutIt) {
  for (const int layer : {0, kKeptOutLayer}) {
    Node& stop = AddBox({2, -1, 0}, {0.2f, 0.2f, 1}, layer).GetNode();
    Node& plank = HangPlank();
    Wait(4);
    const Vec3 rest = plank.Position();
    // The lower face, 0.25 off the plank's middle line, meets the stop's corner at (2.1, -0.9)
    // after a turn of about 17 degrees, and 1.25 * sin(17) is about 0.37.
    EXPECT_NEAR(rest.y, -0.38f, 0.05f);
    Wait(1);
    EXPECT_EQ(plank.Position(), rest);

    layer == 0 ? stop.SetActive(false) : stop.SetPosition({9, 9, 9});
    EXPECT_TRUE(StepUntil([&] { return plank.Position().y < -1.2f; }, 2));
    plank.SetActive(false);
  }
}

TEST_F(DynamicsTest, APlankStaysOnItsHingeAndItsSideOfAStopWhileTheBoardIsSpun) {
  board.SetPosition({1, 2, 3});
  AddBox({2, -1, 0}, {0.2f, 0.2f, 1});
  AddBox({2, 1, 0}, {0.2f, 0.2f, 1});
  const Node& plank = HangPlank();
  for (int frame = 0; frame < 900; ++frame) {
    Step();
    // The axis changes after 50 frames; of each 100 frames the first 70 turn by 15 degrees and the
    // last 30 by 2. The checks follow the turn directly, before another step could mend the pose.
    board.RotateAround(frame / 50 % 2 ? kUp : kRight, frame % 100 < 70 ? 15 : 2);
    ASSERT_LT(glm::distance(plank.TransformPoint({-1.25f, 0, 0}), board.Position()), 1e-4f);
    // At a stop the plank is tilted by about 17 degrees and x is 1.25 * cos(17) = 1.195, so less
    // than 1.15 means it went past.
    ASSERT_GT(plank.LocalPosition().x, 1.15f);
    ASSERT_NEAR(plank.LocalPosition().z, 0, 1e-4f);
  }
}

TEST_F(DynamicsTest, AFallingBodyIsTurnedAsideByASlope) {
  AddBox({0, -1.5f, 0}, {3, 0.3f, 3}).GetNode().SetLocalRotation(AngleAxis(-35, kForward));
  RigidBody& cube = AddBox({}, Vec3(1));
  cube.SetKinematic(false);
  ASSERT_TRUE(StepUntil([&] { return cube.GetNode().Position().y < -4; }, 3));
  EXPECT_GT(cube.GetNode().Position().x, 2);
}

TEST_F(DynamicsTest, AnEnclosedBodyDropsOutCalmlyWhateverTheBoardDoes) {
  for (const Vec3& side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) AddBox(side, Vec3(1));
  AddBox({0.3f, 0.2f, 0}, Vec3(0.5f));
  for (const float spin : {0.0f, 1.0f, 15.0f}) {
    board.SetLocalRotation(Quat());
    RigidBody& cube = AddBox({}, Vec3(1));
    // Taken off the board, or the turning would carry the cube along.
    cube.GetNode().SetParent(Scenes::KeepAlive());
    cube.SetKinematic(false);
    EXPECT_TRUE(StepUntil(
        [&] {
          board.RotateAround(kForward, spin);
          return cube.GetNode().Position().y < -5;
        },
        3));
    EXPECT_LT(glm::length(cube.GetNode().Position() * Vec3(1, 0, 1)), 2.5f) << spin;
  }
}

TEST_F(DynamicsTest, AFixedJointCarriesItsBodyUntilItIsDestroyed) {
  RigidBody& carrier = AddBox({}, Vec3(1));
  RigidBody& load = AddBox({2, 0, 0}, Vec3(1));
  FixedJoint& joint = load.GetNode().Add<FixedJoint>();
  joint.Connect(carrier);
  load.SetKinematic(false);

  carrier.GetNode().RotateAround(kForward, 90);
  Wait(1);
  EXPECT_LT(glm::distance(load.GetNode().Position(), Vec3(0, 2, 0)), 1e-4f);
  joint.Destroy();
  EXPECT_TRUE(StepUntil([&] { return load.GetNode().Position().y < -3; }, 3));
}

}  // namespace
}  // namespace boltara
