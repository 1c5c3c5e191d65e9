#pragma once

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CreatureView;
class SpriteRenderer;
class WorldLabel;

/// A creature's health as a text and a bar; every change floats up as a number.
class CreatureWidget final : public AMonoPart<CreatureView>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void UpdateHealth();
  void SetLineWidth(float width);

  Ref<WorldLabel> _healthField;
  Ref<SpriteRenderer> _healthLine;
  float _changeSpeed = 0;
  float _maxSize = 0;

  int _previewHp = 0;
  int _previewMax = 0;
  float _targetLine = 0;
};

}  // namespace lk
