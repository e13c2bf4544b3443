#include "engine/scene/scenes.h"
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

  std::string& trace;
  std::string name;
};

struct IMark {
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
  EXPECT_EQ(std::exchange(trace, ""), "a:inject b:inject a:create a:enable ");
  EXPECT_EQ(Scenes::FindAll<Recorder>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<Recorder>(Inactive::Include).size(), 2u);

  const Task<> unload = Scenes::Unload("Stage");
  EXPECT_TRUE(root) << "destruction waits for the end of the frame";
  Step(2);
  EXPECT_EQ(trace, "a:start a:update a:late a:disable a:destroy ");
  EXPECT_TRUE(unload.IsDone());
  EXPECT_THROW(root->Name(), MissingObjectError);
}

TEST_F(SceneTest, ACloneRefersToItselfAndLeavesListenersBehind) {
  Node& root = Scenes::KeepAlive();
  Mark& outside = root.Add<Mark>();
  Node& original = root.AddChild();
  Holder& holder = original.Add<Holder>();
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
  EXPECT_NEAR(node.LocalScale().x, 4, 1e-4f);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  Node& screen = Scenes::KeepAlive().AddChild();
  Node& panel = screen.AddChild();
  panel.UiRect().Stretch(10);
  RectTransform& corner = panel.AddChild().UiRect();
  corner.SetAnchor({1, 1}).SetPivot({1, 1}).SetSizeDelta({30, 20});
  corner.WorldRect();

  for (const Vec2& size : {Vec2(100, 200), Vec2(400, 300)}) {
    screen.UiRect().SetPivot({0, 0}).SetSizeDelta(size);
    EXPECT_EQ(corner.WorldRect(), (Rect{size - Vec2(40, 30), size - Vec2(10)}));
  }
}

}  // namespace
}  // namespace boltara
