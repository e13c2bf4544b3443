/*
 * Checks when coroutine tasks start, wait and end, mostly through words that the coroutines write
 * to a trace. A guard in Worker::Work and in BuildUnder adds "released " when the coroutine's
 * frame goes, so "began " without "ended " shows a task that was dropped at a wait. The tests
 * start tasks on the worker or on the long-lived root and then move time with Step or Wait.
 */
#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

struct Worker : Component {
  explicit Worker(std::string& trace) : trace(trace) {}

  Task<> Work(float seconds) {
    const ScopeExit release([this] { trace += "released "; });
    trace += "began ";
    co_await Delay(seconds);
    trace += "ended ";
  }
  Task<int> Answer() {
    co_await Delay(1);
    co_return 42;
  }
  Task<> CloseThenReport() {
    GetNode().Destroy();
    co_await Work(1);
    trace += "reported ";
  }

  std::string& trace;
};

// Works under a node across frames, as a level that is built a share at a time.
Task<int> BuildUnder(Ref<Node> parent, std::string* trace) {
  const ScopeExit release([trace] { *trace += "released "; });
  co_await Delay(0.1);
  parent->AddChild();
  co_return 1;
}

class TaskTest : public EngineTest {
 protected:
  // The trace is destroyed before the base class's members, so the engine has to go first: guards
  // of tasks still waiting write to the trace as they end.
  ~TaskTest() override { engine.reset(); }

  std::string trace;
  Ref<Worker> worker = Scenes::KeepAlive().AddChild().Add<Worker>(trace);
  Node& root = Scenes::KeepAlive();
};

TEST_F(TaskTest, RunsAtOnceAndWaitsInGameTime) {
  worker->Run(worker->Work(0.5f));
  EXPECT_EQ(trace, "began ");

  // Half a game second at half speed takes one real second, which is 60 steps: the 59th leaves the
  // task waiting and the 60th ends it.
  Time::SetScale(0.5f);
  Step(59);
  EXPECT_EQ(trace, "began ");
  Step();
  EXPECT_EQ(trace, "began ended released ");
  EXPECT_EQ(TaskOwner::TaskCount(), 0);
}

TEST_F(TaskTest, AFrameCountIgnoresTheTimeScale) {
  std::vector<int> resumedAt;
  // Frames(0) does not wait, so the start frame is recorded before Run returns; then 1 and 3 more
  // frames give start + 1 and start + 4.
  root.Run([&] -> Task<> {
    for (const int count : {0, 1, 3}) {
      co_await Frames(count);
      resumedAt.push_back(Time::Frame());
    }
  });
  const int start = Time::Frame();
  Time::SetScale(0);
  Step(5);
  EXPECT_EQ(resumedAt, (std::vector{start, start + 1, start + 4}));
}

TEST_F(TaskTest, EndsWithItsOwnerAndRunsItsGuards) {
  worker->Run(worker->Work(1));
  worker->GetNode().Destroy();
  Step();
  EXPECT_EQ(trace, "began released ");
}

TEST_F(TaskTest, OnlyATimedRoutineEndsOnDeactivation) {
  const TaskHandle routine = worker->RunWhileActive(worker->Work(1));
  const TaskHandle task = worker->Run(worker->Work(1));
  worker->GetNode().SetActive(false);

  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(task.IsRunning());
}

TEST_F(TaskTest, AnAwaiterOutlastsTheObjectWhoseRoutineItAwaits) {
  root.Run([&] -> Task<> {
    co_await worker->Work(1);
    trace += "went on ";
  });
  // Work has no result, so its awaiter goes on; this one needs a number that will not come, so it
  // ends too and no 42 is written.
  root.Run([&] -> Task<> { trace += std::to_string(co_await worker->Answer()); });
  worker->GetNode().Destroy();
  Wait(2);

  EXPECT_EQ(trace, "began released went on ");
  EXPECT_EQ(TaskOwner::TaskCount(), 0);
}

// Run by a long-lived owner, the task is bound to the node that it takes first, and ends quietly
// with it; so does whoever waits for its result.
TEST_F(TaskTest, ATaskEndsWithTheNodeThatItTakesFirst) {
  const Ref<Node> scene = root.AddChild("Scene");
  root.Run(BuildUnder(scene, &trace));
  root.Run([&] -> Task<> {
    co_await BuildUnder(scene, &trace);
    trace += "went on ";
  });
  scene->Destroy();
  Wait(0.2);
  EXPECT_EQ(trace, "released released ");

  // Already gone when it starts: it ends at its first wait.
  root.Run(BuildUnder(scene, &trace));
  Wait(0.2);
  EXPECT_EQ(trace, "released released released ");
  EXPECT_EQ(TaskOwner::TaskCount(), 0);
}

TEST_F(TaskTest, ADetachedTaskOutlivesItsObject) {
  worker->RunDetached(worker->CloseThenReport());
  Wait(2);

  EXPECT_FALSE(worker);
  EXPECT_EQ(trace, "began ended released reported ");
}

TEST_F(TaskTest, ATaskThatCancelsItselfStopsAtItsNextWait) {
  // The inner task waits a frame before it cancels, so that Run has returned and self is set.
  TaskHandle self;
  const auto inner = [&] -> Task<> {
    co_await NextFrame();
    self.Cancel();
    trace += "cancelled ";
    co_await worker->Work(0);
  };
  self = root.Run([&] -> Task<> {
    co_await inner();
    trace += "outer ";
  });
  Step(5);

  // Cancelling does not interrupt running code: Work still begins, and its Delay(0) is the wait at
  // which everything stops, the outer task included.
  EXPECT_EQ(trace, "cancelled began released ");
}

TEST_F(TaskTest, AnErrorReachesItsAwaiterOrElseTheLog) {
  const auto fail = [] -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("broken");
  };
  root.Run([&] -> Task<> {
    try {
      co_await WhenAll(worker->Work(0), fail());
    } catch (const std::runtime_error& error) {
      trace += error.what();
    }
  });
  // Nobody awaits this one, so its error is the single one logged; the one caught above is not.
  root.Run(fail());
  Step(2);

  EXPECT_EQ(trace, "began ended released broken");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"broken"});
}

}  // namespace
}  // namespace boltara
