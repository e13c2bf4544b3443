/*
 * Waits out the delay, which is read once, and then reads "answer" afresh at each check, so a
 * changed setting can end the wait.
 */
#include "platform/local/local_answer.h"

#include "engine/task/wait.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {

Task<bool> LocalAnswer(std::string service) {
  const auto answer = [&service] { return Platform::Settings()[service]["answer"].Or("ok"); };
  co_await DelayRealTime(Platform::Settings()[service]["delay"].Or(0.0));
  co_await WaitWhile([&answer] { return answer() == "never"; });
  co_return answer() != "fail";
}

}  // namespace boltara
