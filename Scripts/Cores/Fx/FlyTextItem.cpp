/*
 * Play takes a copy from the pool, sets it up and starts RunPhases, which animates it frame by
 * frame. Each phase starts from the scale and position that the one before left. After the last
 * phase the copy returns itself.
 */
#include "Scripts/Cores/Fx/FlyTextItem.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/WorldLabel.h"

namespace lk {

Ref<FlyTextItem> FlyTextItem::Play(std::string_view text, Vec2 position, std::optional<Color> color,
                                   CancellationToken token) {
  const Ref<FlyTextItem> item = MonoPoolExtention::Get(*this);
  item->_text->SetText(text);
  if (color) item->_text->SetColor(*color);
  item->Owner().SetPosition(position);
  item->RunPhases(token).Forget();
  return item;
}

Task<> FlyTextItem::RunPhases(CancellationToken token) {
  const CancellationToken flight = _flight.Restart();
  for (const Phase& phase : _phases) {
    const Vec2 startScale = Owner().LocalScale();
    const Vec2 startPosition = Owner().Position();
    _text->SetAlpha(phase.Alpha.x);
    for (float elapsed = 0; elapsed < phase.Duration;) {
      co_await NextFrame(flight);
      // Cancelling this token throws past Return, so the copy is left as the last frame drew it.
      token.ThrowIfCancelled();
      elapsed += Clock::Delta();
      // With a Duration of 0.2 and frames of 0.15, t is 0.75 and then 1, not 1.5, so the phase
      // ends exactly on its targets.
      const float t = Clamp01(elapsed / phase.Duration);
      Owner().SetLocalScale(Lerp(startScale, phase.Scale, t));
      Owner().SetPosition(startPosition + phase.Offset * t);
      _text->SetAlpha(Lerp(phase.Alpha.x, phase.Alpha.y, t));
    }
  }
  Return();
}

void FlyTextItem::Clear() {
  _flight.Cancel();
  // The first phase of the next flight starts from this scale.
  Owner().SetLocalScale({1, 1});
  _text->SetAlpha(0);
}

void FlyTextItem::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_phases", _phases);
}

void FlyTextItem::Phase::Describe(Fields& fields) {
  fields("_duration", Duration);
  fields("_scale", Scale);
  fields("_offset", Offset);
  fields("_alpha", Alpha);
}

}  // namespace lk
