/*
 * Checks who hears an event and when: listeners end with their owner, bindings may change during a
 * raise, and an exception stops it. Handlers append to one string, so its text shows both calls
 * and order.
 */
#include "framework/events/event_bus.h"

#include "support/engine_test.h"

namespace boltara {

namespace {

struct Ping {
  char letter = 'x';
};
using Bus = EventBus<Ping>;

struct Listener : Object {
  explicit Listener(std::string& heard) : heard(heard) {
    Bus::Subscribe(*this, &Listener::OnPing);
    Bus::Subscribe(*this, &Listener::OnAny);
  }
  void OnPing(const Ping& ping) { heard += ping.letter; }
  void OnAny() { heard += '.'; }

  std::string& heard;
};

struct EventBusTest : EngineTest {
  std::string heard;
};

TEST_F(EventBusTest, ListeningEndsWithTheOwner) {
  {
    const Listener listener(heard);
    Bus::Raise({'a'});
  }
  Bus::Raise({'b'});
  EXPECT_EQ(heard, "a.");
}

TEST_F(EventBusTest, BindingsJoinOnceAndMayChangeDuringARaise) {
  EventBinding<Ping> leaving([&] { heard += 'L'; });
  EventBinding<Ping> joining([&] { heard += 'J'; });
  EventBinding<Ping> first([&] {
    heard += '.';
    Bus::Deregister(leaving);
    Bus::Register(joining);
  });
  first.Add([&](const Ping& ping) { heard += ping.letter; });
  for (auto* binding : {&first, &first, &leaving}) Bus::Register(*binding);
  // The first raise gives "a.": first runs once though registered twice, and removes leaving
  // before its turn. The second gives "b.J", as joining is heard from the next raise on.
  Bus::Raise({'a'});
  Bus::Raise({'b'});
  EXPECT_EQ(heard, "a.b.J");
}

TEST_F(EventBusTest, AFailureEndsTheRaiseAndReachesTheRaiser) {
  Bus::Subscribe(owner, [] { throw std::runtime_error("no"); });
  // Subscribed after the handler that throws, so it hears nothing.
  const Listener late(heard);
  EXPECT_THROW(Bus::Raise(), std::runtime_error);
  EXPECT_EQ(heard, "");
}

}  // namespace

}  // namespace boltara
