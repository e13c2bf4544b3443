#include "features/win_streak/ui/balloon_character.h"

#include <array>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/clip/clip_player.h"
#include "support/ui_test.h"

namespace boltara {
namespace {

using namespace balloon_clip;

struct Named {
  std::string_view clip;
  bool loops;
};

constexpr std::array kClips{Named{kFlyIdle, true},       Named{kStandIdle, true},
                            Named{kFlyUpStart, false},   Named{kFlyUpLoop, true},
                            Named{kFlyDownStart, false}, Named{kFlyDownEnd, false},
                            Named{kFlyDownLoop, true}};

// Where every part of the rig is, so that two moments of its clips can be compared.
struct Pose {
  std::vector<Vec2> positions;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;
  std::vector<float> alphas;
  std::vector<bool> shown;
};

class BalloonCharacterTest : public UiTest {
 protected:
  Pose PoseAt(std::string_view clip, float time) {
    player.Sample(clip, time);
    Pose pose;
    player.GetNode().Visit(
        [&](Node& node) {
          pose.positions.push_back(node.UiRect().AnchoredPosition());
          pose.rotations.push_back(node.LocalRotation());
          pose.scales.push_back(node.LocalScale());
          const auto* group = node.Get<CanvasGroup>();
          pose.alphas.push_back(group ? group->alpha : 1);
          pose.shown.push_back(node.IsActiveSelf());
        },
        Inactive::Include);
    return pose;
  }

  static void ExpectSamePose(const Pose& a, const Pose& b) {
    ASSERT_EQ(a.positions.size(), b.positions.size());
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(a.shown[i], b.shown[i]);
      // What is hidden on both sides may be put back unseen.
      if (!a.shown[i] && !b.shown[i]) continue;
      EXPECT_NEAR(glm::distance(a.positions[i], b.positions[i]), 0, 0.01f);
      EXPECT_NEAR(std::abs(glm::dot(a.rotations[i], b.rotations[i])), 1, 1e-5f);
      EXPECT_NEAR(glm::distance(a.scales[i], b.scales[i]), 0, 1e-4f);
      EXPECT_NEAR(a.alphas[i], b.alphas[i], 1e-4f);
    }
  }

  ClipPlayer& player = MountBalloonCharacter(*canvas);
};

// A one-off clip stops at its end, where the screen hands over to a loop; a loop goes round.
TEST_F(BalloonCharacterTest, EveryClipPlaysToItsEnd) {
  std::string completed;
  player.onComplete.Subscribe(owner, [&](const std::string& clip) { completed = clip; });
  for (const auto& [clip, loops] : kClips) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(player.Has(clip));
    EXPECT_GT(player.Length(clip), 0.3f);
    completed.clear();
    player.Play(clip);
    EXPECT_TRUE(StepUntil([&] { return completed == clip; }, player.Length(clip) + 0.5));
    Step();
    EXPECT_EQ(player.IsPlaying(), loops);
  }
}

// A loop must not jump at its seam, and a clip that hands over to another must end in the pose
// that the next begins with, or the balloon twitches there.
TEST_F(BalloonCharacterTest, ClipsJoinWithoutAJump) {
  struct Join {
    std::string_view from, to;
  };
  for (const auto& [from, to] :
       {Join{kFlyIdle, kFlyIdle}, Join{kStandIdle, kStandIdle}, Join{kFlyUpLoop, kFlyUpLoop},
        Join{kFlyDownLoop, kFlyDownLoop}, Join{kFlyUpStart, kFlyUpLoop},
        Join{kFlyDownStart, kFlyDownLoop}, Join{kFlyDownEnd, kStandIdle}}) {
    SCOPED_TRACE(std::string(from) + " to " + std::string(to));
    ExpectSamePose(PoseAt(from, player.Length(from)), PoseAt(to, 0));
  }
}

}  // namespace
}  // namespace boltara
