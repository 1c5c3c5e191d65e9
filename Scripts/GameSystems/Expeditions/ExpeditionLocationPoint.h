#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class ExpeditionMapSettings;
class LocationRoot;
class SceneObject;
class SpriteButton;
class StoryTask;

/// The place in a location from which an expedition sets out, for as long as its story task is active.
class ExpeditionLocationPoint final : public AMonoPart<LocationRoot> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void OnClick();

  Asset<StoryTask> _expeditionTask;
  Asset<ExpeditionMapSettings> _expedition;
  Ref<SpriteButton> _button;
  Ref<SceneObject> _completeView;
};

}  // namespace lk
