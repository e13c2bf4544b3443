/*
 * Checks the life of nodes and components: loading, the order of their steps, cloning, new
 * parents, layout, search and the end of a scene. Small components serve as probes. One writes its
 * steps into a string, others are there to be found or to hold references. Scenes are registered
 * with a function that builds them and come to life when they are loaded.
 */
#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

struct Recorder : Component, IInjected {
  Recorder(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

  void Note(const char* step) { trace += name + ":" + step + " "; }
  void Inject() override { Note("inject"); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // A reference, as the string has to outlive the component to receive its last steps.
  std::string& trace;
  std::string name;
};

struct IMark {
  // The virtual destructor makes the type polymorphic, which the dynamic_cast from IMark back to
  // Mark needs.
  virtual ~IMark() = default;
};
struct Mark : Component, IMark {};
struct Holder : Component {
  std::vector<Ref<IMark>> marks;
  Signal<> onEvent;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsGoThroughTheirStepsInOrder) {
  std::string trace;
  Scenes::Add("Stage", [&](Node& root) {
    root.Add<Recorder>(trace, "a");
    Node& hidden = root.AddChild();
    hidden.SetActive(false);
    hidden.Add<Recorder>(trace, "b");
  });

  const Ref<Node> root = Scenes::Load("Stage");
  // Loading injects even into the inactive component, before any is created. Creating and enabling
  // wait for activity, so the hidden one goes no further. The exchange empties the trace for the
  // next check.
  EXPECT_EQ(std::exchange(trace, ""), "a:inject b:inject a:create a:enable ");
  EXPECT_EQ(Scenes::FindAll<Recorder>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<Recorder>(Inactive::Include).size(), 2u);

  const Task<> unload = Scenes::Unload("Stage");
  EXPECT_TRUE(root) << "destruction waits for the end of the frame";
  Step(2);
  // One update in two steps: the scene is gone at the end of the first. The hidden component was
  // never created, so it leaves no note of being destroyed either.
  EXPECT_EQ(trace, "a:start a:update a:late a:disable a:destroy ");
  EXPECT_TRUE(unload.IsDone());
  EXPECT_THROW(root->Name(), MissingObjectError);
}

TEST_F(SceneTest, ACloneRefersToItselfAndLeavesListenersBehind) {
  Node& root = Scenes::KeepAlive();
  Mark& outside = root.Add<Mark>();
  Node& original = root.AddChild();
  Holder& holder = original.Add<Holder>();
  // One mark lies inside the tree that is cloned and one outside. The copy must point to its own
  // inner mark but share the outer one.
  holder.marks = {original.AddChild("inner").Add<Mark>(), outside};
  holder.onEvent.Subscribe(owner, [] {});

  Node& copy = original.Clone(root);

  const Holder& twin = *copy.Get<Holder>();
  EXPECT_EQ(twin.marks[0].Get(), copy.Find("inner")->Get<IMark>());
  EXPECT_EQ(twin.marks[1].Get(), &outside);
  EXPECT_FALSE(twin.onEvent.HasListeners());
}

TEST_F(SceneTest, ANewParentLeavesTheWorldPoseAlone) {
  Node& parent = Scenes::KeepAlive().AddChild();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalRotation(Euler({20, 50, 0}));
  parent.SetLocalScale(0.25f);
  Node& node = Scenes::KeepAlive().AddChild();
  node.SetLocalPosition({4, 0, 0});

  node.SetParent(parent);

  EXPECT_LT(glm::distance(node.Position(), Vec3(4, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(node.Up(), kUp), 1e-4f);
  // The world scale stays 1 under a parent of scale 0.25, so the local one becomes 1 / 0.25 = 4.
  EXPECT_NEAR(node.LocalScale().x, 4, 1e-4f);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  Node& screen = Scenes::KeepAlive().AddChild();
  Node& panel = screen.AddChild();
  panel.UiRect().Stretch(10);
  RectTransform& corner = panel.AddChild().UiRect();
  corner.SetAnchor({1, 1}).SetPivot({1, 1}).SetSizeDelta({30, 20});
  // Asked once before the sizes are set, so a result kept from then would fail in the loop.
  corner.WorldRect();

  for (const Vec2& size : {Vec2(100, 200), Vec2(400, 300)}) {
    screen.UiRect().SetPivot({0, 0}).SetSizeDelta(size);
    // For 100 by 200 the panel reaches from (10, 10) to (90, 190), and the corner of 30 by 20 at
    // its upper right from (60, 170) to (90, 190).
    EXPECT_EQ(corner.WorldRect(), (Rect{size - Vec2(40, 30), size - Vec2(10)}));
  }
}

TEST_F(SceneTest, FindingGoesByScenesThenTheTreeAndSkipsWhatIsInactive) {
  const auto names = [] {
    std::string found;
    for (const IMark* mark : Scenes::FindAll<IMark>()) {
      found += dynamic_cast<const Mark*>(mark)->GetNode().Name();
    }
    return found;
  };
  Scenes::Add("First", [](Node& root) {
    root.AddChild("a").Add<Mark>();
    Node& off = root.AddChild("x");
    off.SetActive(false);
    off.AddChild("y").Add<Mark>();
    root.AddChild("b").AddChild("c").Add<Mark>();
    root.AddChild("d").Add<Mark>().SetEnabled(false);
  });
  Scenes::Add("Second", [](Node& root) { root.AddChild("e").Add<Mark>(); });
  Scenes::Add("Hidden", [](Node& root) { root.AddChild("z").Add<Mark>(); });
  Scenes::Load("Second");
  Node& first = Scenes::Load("First");
  Scenes::Load("Hidden").SetActive(false);
  // Second was loaded before First, so its mark leads, whatever the order of registration. A
  // disabled component is still found; one under an inactive node is not.
  EXPECT_EQ(names(), "eacd");

  first.Find("d")->SetAsFirstSibling();
  first.Find("a")->SetSiblingIndex(99);
  first.Find("b")->SetSiblingIndex(-1);
  // An index beyond the end means the last place and a negative one the first, so the children now
  // stand as b, d, x, a.
  EXPECT_EQ(names(), "ecda");
  EXPECT_EQ(first.Find("a")->SiblingIndex(), 3);
}

TEST_F(SceneTest, ANodeFixedToAMovingOneFollowsItUntilLetGo) {
  Node& board = Scenes::KeepAlive().AddChild();
  Node& screw = board.AddChild();
  screw.SetLocalPosition({2, 0, 0});
  Node& key = screw.AddChild();
  key.SetLocalRotation(Euler({90, 0, 0}));
  EXPECT_EQ(key.Position(), Vec3(2, 0, 0));

  tween::Turn(board, kUp, 90, 1);
  tween::LocalMove(screw, {2, 5, 0}, 1);
  Wait(1);
  EXPECT_LT(glm::distance(key.Position(), screw.Position()), 1e-4f);
  // The screw ends at (2, 5, 0) on the board, and a quarter turn about the upward axis takes x = 2
  // to z = -2.
  EXPECT_LT(glm::distance(key.Position(), Vec3(0, 5, -2)), 1e-4f);
  EXPECT_LT(glm::distance(key.Up(), Vec3(1, 0, 0)), 1e-4f);

  key.SetParent(Scenes::KeepAlive());
  tween::LocalMove(screw, {2, 0, 0}, 1);
  Wait(1);
  // The key keeps the world pose it had when it was let go, while the screw goes back down.
  EXPECT_LT(glm::distance(key.Position(), Vec3(0, 5, -2)), 1e-4f);
}

}  // namespace
}  // namespace boltara
