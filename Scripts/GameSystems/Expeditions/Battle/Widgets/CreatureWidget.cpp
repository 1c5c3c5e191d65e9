/*
 * Polls the creature's data on each tick and redraws text and bar when the health or its maximum
 * differs from the last values shown. UpdateHealth refreshes the text at once but only sets a
 * target width for the bar, which Tick then approaches at a fixed speed.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureWidget.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/WorldLabel.h"
#include "Scripts/Cores/Fx/FlyTextCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

namespace {

constexpr Color kLoss{1, 0, 0, 1};
constexpr Color kGain{0, 1, 0, 1};

}  // namespace

void CreatureWidget::Enable() {
  // What the view's last creature had left says nothing about this one.
  _previewHp = 0;
  UpdateHealth();
  // The bar starts at its full target width here; without this it would slide from the width left
  // by earlier use.
  SetLineWidth(_targetLine);
  UpdateCore::Add(this);
}

void CreatureWidget::Disable() { UpdateCore::Remove(this); }

void CreatureWidget::Tick(float delta) {
  const CreatureViewData& data = Origin()->Data();
  if (data.Hp != _previewHp || data.MaxHp != _previewMax) UpdateHealth();
  SetLineWidth(MoveTowards(_healthLine->Size().x, _targetLine, _changeSpeed * delta));
}

void CreatureWidget::UpdateHealth() {
  const CreatureViewData& data = Origin()->Data();
  // Changes between two ticks merge into one number: a loss of 5 and a gain of 3 float up as -2. A
  // change of the maximum alone floats nothing but still updates text and bar.
  if (const int change = data.Hp - _previewHp; change != 0) {
    FlyTextExt::FlyText(Origin(), std::to_string(change), Origin()->BodyCenter() + Vec2{0, 1},
                        change < 0 ? kLoss : kGain, DestroyToken());
  }
  _previewHp = data.Hp;
  _previewMax = data.MaxHp;
  _healthField->SetText(Format("{0}/{1}", _previewHp, _previewMax));
  // With 15 of 20 health and a _maxSize of 2, the target is 0.75 * 2 = 1.5.
  _targetLine = InverseLerp(0, static_cast<float>(_previewMax), static_cast<float>(_previewHp)) * _maxSize;
}

void CreatureWidget::SetLineWidth(float width) { _healthLine->SetSize({width, _healthLine->Size().y}); }

void CreatureWidget::Describe(Fields& fields) {
  fields("_healthField", _healthField);
  fields("_healthLine", _healthLine);
  fields("_changeSpeed", _changeSpeed);
  fields("_maxSize", _maxSize);
}

}  // namespace lk
