#include "Scripts/Framework/Components/FxTester.h"

#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Tweens/Tweens.h"

namespace lk {

void FxTester::Launch() {
  _moveTween.Kill();
  _hitFx->SetPosition(_to);
  _hitFx->SetActive(false);
  _projectile->SetActive(false);
  _projectile->SetPosition(_from);
  for (const auto& emitter : _projectile->GetComponentsInChildren<ParticleEmitter>()) emitter->Clear();
  _projectile->SetActive(true);
  _moveTween =
      Tweens::Move(_projectile, _to, Distance(_from, _to) / _velocity).SetEase(_ease).OnComplete(Bind(this, [this] {
        _hitFx->SetActive(true);
      }));
}

void FxTester::Describe(Fields& fields) {
  fields("_projectile", _projectile);
  fields("_hitFx", _hitFx);
  fields("_from", _from);
  fields("_to", _to);
  fields("_ease", _ease);
  fields("_velocity", _velocity);
  fields.Require(_velocity > 0, "_velocity must be positive");
}

}  // namespace lk
