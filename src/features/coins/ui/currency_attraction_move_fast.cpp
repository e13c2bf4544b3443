/*
 * Plays an icon with its amount into the parent's origin, by an arc or by a straight slide. Either
 * way Begin clears the traces of an earlier run, and a sequence moves the icon. At or near its end
 * the sequence calls back and lets Arrive swap the icon for the burst, which Finish hides some
 * time after the sequence is over. The fields must be bound first, as CurrencyPop does.
 */
#include "features/coins/ui/currency_attraction_move_fast.h"

#include <fmt/core.h>

#include "contracts/vibration.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/core/callback.h"
#include "engine/render/ui_particles.h"
#include "engine/tween/node_tweens.h"
#include "framework/services/services.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kStride = 200;
constexpr float kJumpHeight = 120;
constexpr float kHoldSeconds = 1;
constexpr float kEffectSeconds = 2;

void Vibrate() {
  if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
}

// One arc to the parent's origin.
Tween HopHome(Node& node, float seconds) {
  // The start is read once, since the tween moves the node. The arc term peaks at t = 0.5: from
  // (-200, 40) the icon is then at (-100, 140). Jump's OutBack takes t past 1, so the icon
  // overshoots the origin before it settles.
  const Vec3 from = node.LocalPosition();
  return tween::Value(node, 0, 1, seconds, [&node, from](float t) {
    node.SetLocalPosition(from * (1 - t) + Vec3(0, kJumpHeight * 4 * t * (1 - t), 0));
  });
}

void AddBurst(Node& node) {
  AddUiParticles(node,
                 {.burst = 12,
                  .playOnEnable = true,
                  .radius = 40,
                  .lifetime = {0.5f, 0.8f},
                  .speed = {220, 420},
                  .size = {44, 80},
                  .drag = 3,
                  .startColor = palette::kGold},
                 "ui/sparkle");
}

}  // namespace

void CurrencyAttractionMoveFast::SetValue(int value) {
  txtValue->SetText(fmt::format("+{}", value));
}

void CurrencyAttractionMoveFast::SetCurrency(Sprite icon) {
  imCurrency->SetSprite(std::move(icon));
}

Task<> CurrencyAttractionMoveFast::Jump(Action onDone) {
  Vibrate();
  Node& icon = Begin({direction * kStride, 40}, 0.5f);
  tween::Scale(icon, 1, 0.7f).SetEase(Ease::OutBack);
  // The squash runs from 1 to 1.3 s, the stretch to 1.6 s, and the hop, joined to the stretch,
  // from 1.3 to 1.9 s. The callback at 1.6 s thus comes before the sequence ends, when the icon is
  // nearly faded out.
  return Finish(Sequence(icon)
                    .AppendInterval(kHoldSeconds)
                    .Append(tween::Scale(icon, Vec3(1.2f, 0.8f, 1), 0.3f))
                    .Append(tween::Scale(icon, Vec3(0.8f, 1.2f, 1), 0.3f))
                    .Join(HopHome(icon, 0.6f).SetEase(Ease::OutBack))
                    .Insert(kHoldSeconds, tween::Fade(*txtValue, 0, 0.2f))
                    .Insert(1.45f, tween::Fade(*canvas, 0, 0.2f))
                    .InsertCallback(1.6f, [this, &icon, onDone] {
                      Call(onDone);
                      icon.SetLocalScale(1);
                      Arrive();
                      Vibrate();
                    }));
}

Task<> CurrencyAttractionMoveFast::Slide(Action onDone) {
  Node& icon = Begin({direction * 2 * kStride, 0}, 1);
  // With direction -1 the icon starts at -400 and each relative stride adds 200, so the second one
  // ends at 0.
  const auto stride = [&](float seconds) {
    return tween::LocalMoveX(icon, -direction * kStride, seconds).SetRelative();
  };
  stride(0.3f).SetEase(Ease::OutBack);
  return Finish(Sequence(icon)
                    .AppendInterval(kHoldSeconds)
                    .Append(stride(0.5f).SetEase(Ease::InBack))
                    .Join(tween::Scale(icon, 0, 0.5f).SetEase(Ease::InExpo))
                    .OnComplete([this, onDone] {
                      Call(onDone);
                      Arrive();
                    }));
}

Node& CurrencyAttractionMoveFast::Begin(Vec2 position, float scale) {
  Node& icon = imCurrency->GetNode();
  _VfxCollect->SetActive(false);
  icon.SetActive(true);
  // Old tweens stop before the values are reset, or they would go on writing over them.
  tween::Kill(icon);
  tween::Kill(*txtValue);
  tween::Kill(*canvas);
  txtValue->color.a = 1;
  icon.SetLocalScale(scale);
  icon.SetLocalPosition({position, 0});
  tween::Fade(*canvas, 1, 0.3f).SetEase(Ease::InQuad).From(0.0f);
  return icon;
}

void CurrencyAttractionMoveFast::Arrive() {
  imCurrency->GetNode().SetActive(false);
  _VfxCollect->SetActive(true);
}

Task<> CurrencyAttractionMoveFast::Finish(Tween animation) {
  co_await animation;
  co_await Delay(kEffectSeconds);
  if (_VfxCollect) _VfxCollect->SetActive(false);
}

Element CurrencyPop(Sprite icon, float direction) {
  return Widget<CurrencyAttractionMoveFast>("CurrencyPop", [=](CurrencyAttractionMoveFast& pop) {
    pop.direction = direction;
    const Element value = Number("").At(anchor::kCenter, {direction * 110, 0}).Bind(pop.txtValue);
    // The amount hangs on the icon, so it moves and shrinks with it. The burst stays outside the
    // canvas group, so Jump's fade does not hide it.
    return Stack(
        {}, Stack({}, Icon(icon, 110).Add(value).Bind(pop.imCurrency)).Alpha(0).Bind(pop.canvas),
        Element("Burst").Do(AddBurst).Hidden().Bind(pop._VfxCollect));
  });
}

}  // namespace boltara
