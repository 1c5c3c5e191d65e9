#include "Scripts/Framework/Components/ShakeTransform.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tasks/Waits.h"

namespace lk {

void ShakeTransform::Begin(std::optional<float> intensity, std::optional<float> duration) {
  Shake(intensity.value_or(_distance), duration.value_or(_time), _routine.Restart()).Forget();
}

void ShakeTransform::Describe(Fields& fields) {
  fields("_time", _time);
  fields("_distance", _distance);
  fields("_delayBetweenShakes", _delayBetweenShakes);
}

void ShakeTransform::OnCreated() {
  _startPos = Owner().LocalPosition();
  _delayBetweenShakes = std::min(_delayBetweenShakes, _time);
}

Task<> ShakeTransform::Shake(float radius, float length, CancellationToken token) {
  float delay = _delayBetweenShakes;
  for (float timer = 0; timer < length;) {
    timer += Clock::Delta();
    if (delay >= _delayBetweenShakes) {
      delay = 0;
      Owner().SetLocalPosition(_startPos + Random::Global().InsideUnitSphere() * radius);
    } else {
      delay += Clock::Delta();
    }
    co_await NextFrame(token);
  }
  Owner().SetLocalPosition(_startPos);
}

}  // namespace lk
