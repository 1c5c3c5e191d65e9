#pragma once

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class NpcSettings;
class SceneObject;
class Sprite;
class SpriteButton;
class SpriteRenderer;

/// A character who stands in a location and talks when clicked. The icon above tells whether they have news.
class Npc final : public LocationObject, public IUpdatable {
 public:
  void SetVisible(bool visible) { _view->SetActive(visible); }

  TickOrder GetTickOrder() const override { return TickOrder::Location; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  static constexpr unsigned kFramesPerRefresh = 10;

  void Enable() override;
  void Disable() override;
  void OnClick();

  Ref<SpriteRenderer> _interactableIcon;
  Asset<Sprite> _defaultIcon;
  Asset<Sprite> _hasNewIcon;
  Ref<SpriteButton> _button;
  Ref<SceneObject> _view;
  Asset<NpcSettings> _settings;
  unsigned _frame = 0;
};

}  // namespace lk
