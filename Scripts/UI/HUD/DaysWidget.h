#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

class Image;
class Label;
class Sprite;

struct DayWidgetPart {
  void Describe(Fields& fields);

  std::string LocKey;
  PartOfDay Part = PartOfDay::Morning;
  Asset<Sprite> Icon;
};

/// Shows the part of the day, beside the button that ends the day in the keeper's room.
class DaysWidget final : public HudWidget {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Disable() override;

  void OnToHome();

  Ref<Image> _partIcon;
  Ref<DecorationButton> _toMainRoom;
  Ref<Label> _partName;
  SceneAssetReference _mainRoom;
  std::vector<DayWidgetPart> _sprites;
  std::optional<PartOfDay> _part;
};

}  // namespace lk
