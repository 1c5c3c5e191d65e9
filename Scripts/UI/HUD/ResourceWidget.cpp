/*
 * Polls the save for the count of one resource on each tick and rewrites the label only when the
 * number has changed.
 */
#include "Scripts/UI/HUD/ResourceWidget.h"

#include <stdexcept>

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Save/GameSave.h"

namespace lk {

void ResourceWidget::Enable() {
  // Sets _lastValue to 0 along with the label, so a count of 0 needs no further write.
  Show(0);
  HudWidget::Enable();
}

void ResourceWidget::Tick(float /*delta*/) {
  if (_type != Type::Resource) throw std::out_of_range("_type");
  const int count = Core()->GetGameSave()->Resources().GetResourceCount(_resourceItem);
  if (count != _lastValue) Show(count);
}

void ResourceWidget::Show(int value) {
  _lastValue = value;
  _value->SetText(std::to_string(value));
}

void ResourceWidget::Describe(Fields& fields) {
  fields("_type", _type);
  fields("_resourceItem", _resourceItem);
  fields("_value", _value);
}

}  // namespace lk
