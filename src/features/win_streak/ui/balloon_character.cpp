/*
 * Builds the hot-air balloon as a tree of named pictures and gives its node a ClipPlayer with the
 * seven clips that move them. The clips address parts by path, so the names in Pilot, Gondola and
 * BalloonCharacter must match the path constants. Clips that follow each other share poses: the
 * last keys of one are the first keys of the next, which lets a start clip run into its loop
 * without a jump. The rig returns to zero in the clips that move it, so a real change of height
 * has to come from whoever moves the outer node.
 */
#include "features/win_streak/ui/balloon_character.h"

#include "engine/clip/clip_player.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

// Width and height of both the outer node and the rig; the pivot at the bottom centre makes y = 0
// the ground.
constexpr Vec2 kSize{320, 650};
constexpr Vec2 kPivotBottom{0.5f, 0};
// The basket and its ropes hang from the mouth of the envelope, this high above the ground.
constexpr float kMouthHeight = 310;
constexpr float kGondolaWidth = 140;
// The pilot stands this far below the mouth, half hidden by the rim of the basket.
constexpr float kPilotDepth = 230;
constexpr float kArmSpread = 24;
// Distance of the flame's base below the mouth: 310 - 60 = 250 above the ground. At its resting
// scale of 0.8 the 64 high flame ends near 301, just under the mouth.
constexpr float kFlameBurner = 60;
constexpr Rgba kFlameGlow = Rgba::Hex(0xff9a2a);
constexpr Rgba kSmoke = Rgba::Hex(0xe4e8f6);
constexpr Rgba kDust = Rgba::Hex(0xf2dcb0);

// Paths start below the balloon's own node, which carries the ClipPlayer. Renaming a part or
// moving it to another parent means changing its path here.
constexpr const char* kRig = "Rig";
constexpr const char* kEnvelope = "Rig/Envelope";
constexpr const char* kGondola = "Rig/Gondola";
constexpr const char* kFlame = "Rig/Gondola/Flame";
constexpr const char* kFlare = "Rig/Gondola/Flare";
constexpr const char* kBasket = "Rig/Gondola/Basket";
constexpr const char* kPilot = "Rig/Gondola/Pilot";
constexpr const char* kHead = "Rig/Gondola/Pilot/Head";
constexpr const char* kArmLeft = "Rig/Gondola/Pilot/ArmLeft";
constexpr const char* kArmRight = "Rig/Gondola/Pilot/ArmRight";
constexpr const char* kPuff = "Rig/Puff";
constexpr const char* kDustCloud = "Rig/Dust";

// In the air: it bobs, sways on its ropes, and the pilot waves.
Clip FlyIdle() {
  // Each track ends at 2.4 with its first value, so the loop closes without a jump. The right arm
  // waves during the first 1.2 seconds and then rests; its last key only holds the pose to the
  // end.
  return Clip(std::string(balloon_clip::kFlyIdle))
      .Move(kRig, {{0, {0, 0}}, {1.2f, {0, 14}}, {2.4f, {0, 0}}})
      .Turn(kGondola, {{0, 0}, {0.6f, 3}, {1.8f, -3}, {2.4f, 0}})
      .Stretch(kEnvelope, {{0, {1, 1}}, {1.2f, {1.02f, 0.98f}}, {2.4f, {1, 1}}})
      .Scale(kFlame,
             {{0, 0.8f}, {0.3f, 0.95f}, {0.6f, 0.75f}, {1.2f, 1}, {1.8f, 0.8f}, {2.4f, 0.8f}})
      .Turn(kArmRight, {{0, 0}, {0.3f, -30}, {0.6f, 0}, {0.9f, -30}, {1.2f, 0}, {2.4f, 0}})
      .Turn(kHead, {{0, 0}, {0.6f, 6}, {1.8f, -6}, {2.4f, 0}})
      .Looping();
}

// On the ground, its burner turned low.
Clip StandIdle() {
  // A two second loop. The pilot hops in the first half second, then the arms take turns: the left
  // moves up to second 1, the right from 1 to 2. The flame starts at 0.5, the value at which
  // FlyDownEnd leaves it.
  return Clip(std::string(balloon_clip::kStandIdle))
      .Stretch(kEnvelope, {{0, {1, 1}}, {1, {1.03f, 0.97f}}, {2, {1, 1}}})
      .Scale(kFlame, {{0, 0.5f}, {0.5f, 0.6f}, {1, 0.45f}, {1.5f, 0.6f}, {2, 0.5f}})
      .Move(
          kPilot,
          {{0, {0, 0}}, {0.25f, {0, 8}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::InQuad}, {2, {0, 0}}})
      .Turn(kArmLeft, {{0, 0}, {0.5f, 20}, {1, 0}, {2, 0}})
      .Turn(kArmRight, {{0, 0}, {1, 0}, {1.5f, -20}, {2, 0}})
      .Turn(kHead, {{0, 0}, {0.5f, 5}, {1.5f, -5}, {2, 0}})
      .Looping();
}

// The pilot opens the burner: the balloon crouches, the flame roars, and it hops into the air.
Clip FlyUpStart() {
  // The flame dips to 0.5 at 0.15 and shoots up to 2 at 0.35, with OnBurst raised between them at
  // 0.3. It settles at 1.5, the first key of FlyUpLoop. The flare fades to 0 at 1.05, the moment
  // it is hidden, so it does not vanish abruptly. The rig is back at 0 by 1.1.
  return Clip(std::string(balloon_clip::kFlyUpStart))
      .Move(kRig, {{0, {0, 0}},
                   {0.2f, {0, -14}, Ease::OutQuad},
                   {0.55f, {0, 40}, Ease::OutBack},
                   {1.1f, {0, 0}}})
      .Stretch(kEnvelope,
               {{0, {1, 1}}, {0.2f, {1.07f, 0.93f}}, {0.45f, {0.94f, 1.07f}}, {0.8f, {1, 1}}})
      .Turn(kGondola, {{0.2f, 0}, {0.5f, -4}, {0.8f, 3}, {1.1f, 0}})
      .Scale(kFlame, {{0, 0.8f}, {0.15f, 0.5f}, {0.35f, 2, Ease::OutBack}, {1.1f, 1.5f}})
      .Show(kFlare, {{0, false}, {0.2f, true}, {1.05f, false}})
      .Scale(kFlare, {{0.2f, 0.2f}, {0.4f, 1.6f, Ease::OutQuad}, {1.05f, 0.4f}})
      .Fade(kFlare, {{0.2f, 1}, {0.5f, 1}, {1.05f, 0}})
      .Turn(kArmLeft, {{0, 0}, {0.2f, -10}, {0.45f, 14}, {1.1f, 0}})
      .Turn(kArmRight, {{0, 0}, {0.2f, 10}, {0.45f, -14}, {1.1f, 0}})
      .Move(kPilot, {{0, {0, 0}}, {0.2f, {0, -10}}, {0.45f, {0, 8}}, {1.1f, {0, 0}}})
      .Event(0.3f, "OnBurst");
}

// Climbing with the burner full on, the pilot cheering.
Clip FlyUpLoop() {
  // The flame stays between 1.4 and 1.8, well above the idle clip's 1. All tracks close at 1.2 on
  // their first values.
  return Clip(std::string(balloon_clip::kFlyUpLoop))
      .Move(kRig, {{0, {0, 0}}, {0.6f, {0, 10}}, {1.2f, {0, 0}}})
      .Scale(kFlame, {{0, 1.5f}, {0.3f, 1.8f}, {0.6f, 1.4f}, {0.9f, 1.75f}, {1.2f, 1.5f}})
      .Turn(kGondola, {{0, 0}, {0.3f, 2}, {0.9f, -2}, {1.2f, 0}})
      .Stretch(kEnvelope, {{0, {1, 1}}, {0.6f, {0.98f, 1.02f}}, {1.2f, {1, 1}}})
      .Turn(kArmLeft, {{0, 0}, {0.3f, 14}, {0.6f, 0}, {0.9f, 14}, {1.2f, 0}})
      .Turn(kArmRight, {{0, 0}, {0.3f, -14}, {0.6f, 0}, {0.9f, -14}, {1.2f, 0}})
      .Move(kPilot, {{0, {0, 0}}, {0.3f, {0, 6}}, {0.6f, {0, 0}}, {0.9f, {0, 6}}, {1.2f, {0, 0}}})
      .Looping();
}

// The poses the fall holds: flame out, envelope sagging, arms up.
constexpr Vec2 kSagging{1.04f, 0.9f};
// Used with opposite signs for the two arms, and shared by the three falling clips; changing it in
// one clip alone would make the arms snap at the change of clip.
constexpr float kPanicArm = 34;
constexpr float kShockedHead = 10;

// The envelope bursts a seam: a puff of air, the flame goes out and the balloon lurches down.
Clip FlyDownStart() {
  // OnBurst fires at 0.05, together with the puff; FlyUpStart raises the same name, so a listener
  // has to know which clip is playing. The flame flares to 1.5 and is out by 0.3. Envelope, arms
  // and head end in the poses that FlyDownLoop starts from.
  return Clip(std::string(balloon_clip::kFlyDownStart))
      .Move(kRig, {{0, {0, 0}},
                   {0.12f, {0, 20}, Ease::OutQuad},
                   {0.5f, {0, -24}, Ease::InQuad},
                   {0.8f, {0, 0}}})
      .Stretch(kEnvelope, {{0, {1, 1}},
                           {0.12f, {1.15f, 0.85f}, Ease::OutQuad},
                           {0.3f, {0.92f, 1.05f}},
                           {0.8f, kSagging}})
      .Turn(kEnvelope, {{0, 0}, {0.15f, -8}, {0.45f, 5}, {0.8f, 0}})
      .Turn(kGondola, {{0, 0}, {0.2f, 8}, {0.5f, -6}, {0.8f, 0}})
      .Scale(kFlame, {{0, 0.8f}, {0.08f, 1.5f}, {0.3f, 0, Ease::InBack}})
      .Show(kPuff, {{0, false}, {0.05f, true}, {0.7f, false}})
      .Scale(kPuff, {{0.05f, 0.3f}, {0.5f, 1.3f, Ease::OutQuad}})
      .Fade(kPuff, {{0.05f, 1}, {0.25f, 1}, {0.7f, 0}})
      .Turn(kArmLeft, {{0, 0}, {0.2f, kPanicArm, Ease::OutBack}})
      .Turn(kArmRight, {{0, 0}, {0.2f, -kPanicArm, Ease::OutBack}})
      .Turn(kHead, {{0, 0}, {0.2f, kShockedHead, Ease::OutBack}})
      .Event(0.05f, "OnBurst");
}

// Dropping: everything flutters and the pilot flails.
Clip FlyDownLoop() {
  // The single flame key keeps the fire out for the whole loop. The arms flail in turn: the left
  // reaches 34 + 14 = 48 at 0.15 and 0.45, the right -48 at 0.3. Lasting matches the 0.6 at which
  // the moving tracks return to their first values, so both must change together.
  return Clip(std::string(balloon_clip::kFlyDownLoop))
      .Move(kRig, {{0, {0, 0}}, {0.15f, {4, 6}}, {0.3f, {0, 0}}, {0.45f, {-4, 6}}, {0.6f, {0, 0}}})
      .Stretch(kEnvelope, {{0, kSagging}, {0.3f, {1.07f, 0.87f}}, {0.6f, kSagging}})
      .Turn(kEnvelope, {{0, 0}, {0.15f, 4}, {0.45f, -4}, {0.6f, 0}})
      .Turn(kGondola, {{0, 0}, {0.15f, -6}, {0.45f, 6}, {0.6f, 0}})
      .Scale(kFlame, {{0, 0}})
      .Turn(kArmLeft, {{0, kPanicArm},
                       {0.15f, kPanicArm + 14},
                       {0.3f, kPanicArm},
                       {0.45f, kPanicArm + 14},
                       {0.6f, kPanicArm}})
      .Turn(kArmRight, {{0, -kPanicArm},
                        {0.15f, -kPanicArm},
                        {0.3f, -kPanicArm - 14},
                        {0.45f, -kPanicArm},
                        {0.6f, -kPanicArm}})
      .Turn(kHead, {{0, kShockedHead}, {0.3f, -kShockedHead}, {0.6f, kShockedHead}})
      .Lasting(0.6f)
      .Looping();
}

// It hits the ground hard, bounces, tumbles about and settles, dizzy, with the burner lit again.
Clip FlyDownEnd() {
  // The impact is at 0.1: the rig is at its lowest, the basket is squashed to 0.78 of its height,
  // the dust appears and OnLand is raised. Moving the impact means moving all of these keys. Two
  // bounces follow, 18 high and then 5. The flame stays at 0 until 0.9 and reaches 0.5 at 1.2,
  // ready for StandIdle.
  return Clip(std::string(balloon_clip::kFlyDownEnd))
      .Move(kRig, {{0, {0, 0}},
                   {0.1f, {0, -8}, Ease::InQuad},
                   {0.32f, {0, 18}, Ease::OutQuad},
                   {0.5f, {0, 0}, Ease::InQuad},
                   {0.62f, {0, 5}, Ease::OutQuad},
                   {0.72f, {0, 0}, Ease::InQuad}})
      .Stretch(kBasket, {{0, {1, 1}},
                         {0.1f, {1.2f, 0.78f}},
                         {0.32f, {0.94f, 1.06f}},
                         {0.5f, {1.08f, 0.92f}},
                         {0.7f, {1, 1}}})
      .Stretch(kEnvelope,
               {{0, kSagging}, {0.16f, {1.14f, 0.8f}}, {0.45f, {0.97f, 1.03f}}, {0.8f, {1, 1}}})
      .Turn(kEnvelope, {{0, 0}, {0.32f, -10}, {0.6f, 6}, {0.85f, -2}, {1, 0}})
      .Turn(kGondola, {{0, 0}, {0.32f, 14}, {0.6f, -8}, {0.8f, 3}, {1, 0}})
      .Scale(kFlame, {{0, 0}, {0.9f, 0}, {1.2f, 0.5f, Ease::OutBack}})
      .Move(kPilot, {{0, {0, 0}},
                     {0.12f, {0, -16}, Ease::OutQuad},
                     {0.38f, {0, 12}, Ease::OutQuad},
                     {0.6f, {0, 0}, Ease::InQuad}})
      .Turn(kHead, {{0, kShockedHead}, {0.3f, -12}, {0.6f, 9}, {0.85f, -4}, {1.1f, 0}})
      .Turn(kArmLeft, {{0, kPanicArm}, {0.2f, 60}, {1, 0}})
      .Turn(kArmRight, {{0, -kPanicArm}, {0.2f, -60}, {1, 0}})
      .Show(kDustCloud, {{0, false}, {0.1f, true}, {0.8f, false}})
      .Scale(kDustCloud, {{0.1f, 0.4f}, {0.6f, 1.3f, Ease::OutQuad}})
      .Fade(kDustCloud, {{0.1f, 0.9f}, {0.8f, 0}})
      .Event(0.1f, "OnLand");
}

Element Pilot() {
  // Measured from the bottom centre of the pilot, with x negated for the left arm.
  constexpr Vec2 kShoulder{30, 46};
  // Close to the lower end of the arm picture, so the arm swings from the shoulder and not about
  // its middle.
  constexpr Vec2 kArmPivot{0.5f, 0.08f};
  constexpr Vec2 kNeck{0.5f, 0.2f};
  // The pilot's feet stand at 310 - 230 = 80 above the ground. Both arms use one picture; the
  // right one is flipped and turned the other way to mirror the left.
  return Element("Pilot")
      .Size(100, 150)
      .Pivot(kPivotBottom)
      .At(anchor::kTop, {0, -kPilotDepth})
      .Add(Picture("win_streak/pilot_body").Name("Body").At(anchor::kBottom, {0, 31}),
           Picture("win_streak/pilot_arm")
               .Name("ArmLeft")
               .Pivot(kArmPivot)
               .Rotate(kArmSpread)
               .At(anchor::kBottom, {-kShoulder.x, kShoulder.y}),
           Picture("win_streak/pilot_arm")
               .Name("ArmRight")
               .Pivot(kArmPivot)
               .FlipX()
               .Rotate(-kArmSpread)
               .At(anchor::kBottom, kShoulder),
           Picture("win_streak/pilot_head").Name("Head").Pivot(kNeck).At(anchor::kBottom, {0, 54}));
}

// The ropes, burner, pilot and basket, which swing together from the mouth of the envelope.
Element Gondola() {
  // Pivoted at its top centre and placed at the mouth height, so turning it swings the basket
  // below a fixed point. Its height equals that distance, which puts the basket's bottom on the
  // ground. The basket is added after the pilot so that its rim covers him.
  return Element("Gondola")
      .Size(kGondolaWidth, kMouthHeight)
      .Pivot({0.5f, 1})
      .At(anchor::kBottom, {0, kMouthHeight})
      .Add(Picture("win_streak/balloon_ropes").Name("Ropes").At(anchor::kTop, {0, -110}),
           Icon("ui/glow", 170).Name("Flare").Tint(kFlameGlow).Hidden().At(anchor::kTop, {0, -40}),
           Picture("win_streak/balloon_flame", {.height = 64})
               .Name("Flame")
               .Pivot(kPivotBottom)
               .Scale(0.8f)
               .At(anchor::kTop, {0, -kFlameBurner}),
           Pilot(),
           Picture("win_streak/balloon_basket")
               .Name("Basket")
               .Pivot(kPivotBottom)
               .At(anchor::kBottom));
}

}  // namespace

Element BalloonCharacter() {
  // The envelope starts at 310 - 4 = 306, so its skirt laps over the top of the ropes and no gap
  // shows between them.
  constexpr float kSkirtOverlap = 4;
  // The extra Rig level takes the clips' bobbing and hopping, which leaves the outer node's
  // position free for the screen that places the balloon.
  return Element("BalloonCharacter")
      .Size(kSize.x, kSize.y)
      .Pivot(kPivotBottom)
      .Add(Element("Rig")
               .Size(kSize.x, kSize.y)
               .Pivot(kPivotBottom)
               .At(anchor::kBottom)
               .Add(Gondola(),
                    Picture("win_streak/balloon_envelope")
                        .Name("Envelope")
                        .Pivot(kPivotBottom)
                        .At(anchor::kBottom, {0, kMouthHeight - kSkirtOverlap}),
                    Icon("particle/puff", 130)
                        .Name("Puff")
                        .Tint(kSmoke)
                        .Hidden()
                        .At(anchor::kBottom, {120, 520}),
                    Icon("particle/puff", 170)
                        .Name("Dust")
                        .Tint(kDust)
                        .Hidden()
                        .At(anchor::kBottom, {0, 20})))
      .Finally([](Node& node) {
        // Clips are looked up by the names in balloon_clip, so a new clip has to be added here as
        // well as declared there.
        node.Add<ClipPlayer>()
            .Add(FlyIdle())
            .Add(StandIdle())
            .Add(FlyUpStart())
            .Add(FlyUpLoop())
            .Add(FlyDownStart())
            .Add(FlyDownEnd())
            .Add(FlyDownLoop());
      });
}

ClipPlayer& MountBalloonCharacter(Node& parent) {
  // Relies on the ClipPlayer that BalloonCharacter adds in its last step; the result is
  // dereferenced without a check.
  return *Mount(parent, BalloonCharacter()).Get<ClipPlayer>();
}

}  // namespace boltara
