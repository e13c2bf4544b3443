/*
 * Checks how services are registered, found by their contract and handed to the components that
 * need them, and what happens as their owners go. The small types below are contracts and
 * implementations that differ in two respects: whether they are components, and what they need.
 * Destroyed nodes are followed by a Step before the result is read.
 */
#include "engine/scene/scenes.h"
#include "framework/services/interface_reference.h"
#include "framework/services/needs.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

struct IPing : IService<IPing> {};
struct IPong : IService<IPong> {};
struct IAbsent : IService<IAbsent> {};

// The pointer marks a need that may go unmet: no test registers IAbsent, and Init still runs.
// IPong is a reference and has to be there. Together with Pong this makes a circle.
struct Ping : Component, IPing, Needs<IPong, IAbsent*> {
  void Init(IPong& other, IAbsent*) override { pong = other; }
  Ref<IPong> pong;
};
struct Pong : Component, IPong, Needs<IPing> {
  void Init(IPing& other) override { ping = other; }
  Ref<IPing> ping;
};
struct Both : IPing, IPong {};
struct Pinger : Component, IPing {};

using ServicesTest = EngineTest;

TEST_F(ServicesTest, ASceneBringsItsServicesEvenInACircleAndTakesThemAway) {
  Scenes::Add("Level", [](Node& root) {
    // IPong is not registered yet at this point, so Ping can get it only after the whole scene has
    // been built.
    Services::Set<IPing>(root.Add<Ping>());
    Services::Set<IPong>(root.AddChild().Add<Pong>());
  });
  Node& root = Scenes::Load("Level");
  EXPECT_EQ(root.Get<Ping>()->pong.Get(), IPong::TryGet());
  EXPECT_EQ(Scenes::Find<Pong>()->ping.Get(), &IPing::Service());

  root.Destroy();
  Step();

  EXPECT_EQ(IPing::TryGet(), nullptr);
  try {
    IPing::Service();
    // Reached only if the lookup did not throw.
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No service is registered for IPing");
  }
}

TEST_F(ServicesTest, ASubstituteGivesWayToTheServiceItReplacedWhenItGoes) {
  Node& services = Scenes::KeepAlive().AddChild("Services");
  Pinger& own = Services::Set<IPing>(services.Add<Pinger>());
  Node& tool = Scenes::KeepAlive().AddChild("Tool");
  Pinger& substitute = Services::Set<IPing>(tool.Add<Pinger>());
  EXPECT_EQ(IPing::TryGet(), &substitute);

  tool.Destroy();
  Step();
  EXPECT_EQ(IPing::TryGet(), &own);

  // A plain service replaces for good.
  Both& plain = Services::Create<Both, IPing>();
  // Takes `own` away too, which must not disturb the plain service set after it.
  services.Destroy();
  Step();
  EXPECT_EQ(IPing::TryGet(), &plain);
}

TEST_F(ServicesTest, AComponentThatLacksAServiceNeitherRunsNorServes) {
  // Inherits the needs of Ping. With no IPong registered, neither hook may run, and the error
  // names IPong but not the optional IAbsent.
  struct Lonely : Ping {
    void OnCreate() override { ADD_FAILURE(); }
    void OnUpdate() override { ADD_FAILURE(); }
  };
  Node& node = Instantiate(Scenes::KeepAlive(), "Lonely",
                           [](Node& root) { Services::Set<IPing>(root.Add<Lonely>()); });
  Step();
  EXPECT_EQ(IPing::TryGet(), nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Lonely: No service is registered for IPong"});
  node.Destroy();
  Step();
}

TEST_F(ServicesTest, ALazyServiceIsMadeOnceForAllItsContracts) {
  int made = 0;
  Services::Lazy<Both, IPing, IPong>([&] {
    ++made;
    return std::make_shared<Both>();
  });
  EXPECT_EQ(made, 0);

  // The cast crosses from one contract to the other within the object, which proves that both lead
  // to the same instance.
  EXPECT_EQ(dynamic_cast<IPong*>(&IPing::Service()), &IPong::Service());
  EXPECT_EQ(made, 1);
}

TEST_F(ServicesTest, AnInterfaceReferenceChecksTheKindWhenItIsUsed) {
  Node& node = Scenes::KeepAlive().AddChild();
  Pinger& ping = node.Add<Pinger>();
  Component& pong = node.Add<Component>();

  InterfaceReference<IPing, Component> reference;
  EXPECT_EQ(reference.Value(), nullptr);
  reference = &ping;
  EXPECT_EQ(reference.Value(), &ping);
  // Held as it is, and refused when read.
  reference.SetUnderlyingValue(&pong);
  try {
    static_cast<void>(reference.Value());
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    EXPECT_TRUE(std::string(error.what()).ends_with("needs to implement interface IPing."))
        << error.what();
  }

  reference = &ping;
  // It serves IPing but is no Component, so the reference cannot hold it. SetValue throws and
  // keeps the former value, while the constructor below ends up holding null.
  Both loose;
  EXPECT_THROW(reference.SetValue(&loose), std::invalid_argument);
  EXPECT_EQ(reference.UnderlyingValue(), &ping);
  using PingReference = InterfaceReference<IPing, Component>;
  EXPECT_EQ(PingReference(static_cast<IPing*>(&loose)).UnderlyingValue(), nullptr);
  reference.SetValue(nullptr);
  EXPECT_EQ(reference.UnderlyingValue(), nullptr);

  reference = &ping;
  node.Destroy();
  Step();
  // The reference notices that its component is gone and reads as null.
  EXPECT_EQ(reference.Value(), nullptr);
}

}  // namespace
}  // namespace boltara
