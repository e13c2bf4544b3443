#include "engine/audio/sound_manager.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "support/engine_test.h"

// The mixer's own count of the channels that play, without its header, which the tests do not see.
extern "C" int Mix_Playing(int channel);

namespace boltara {
namespace {

class SoundManagerTest : public EngineTest {
 protected:
  // A device that plays into nothing, so that the test needs no sound card.
  SoundManagerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundManagerTest, MusicAskedForBeforeTheDeviceOpensPlaysOnceItIsThere) {
  SoundManager& sounds = SoundManager::Get();
  sounds.OpenDeviceAside();
  sounds.PlayMusic({"music_home"});

  // The device opens in real time, beside the frames.
  for (int tries = 0; tries < 500 && !sounds.HasDevice(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  ASSERT_TRUE(sounds.HasDevice());
  EXPECT_GT(Mix_Playing(-1), 0);
  sounds.StopMusic();
}

}  // namespace
}  // namespace boltara
