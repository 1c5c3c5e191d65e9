#pragma once

#include <string_view>

#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

class CanvasGroup;
class Label;
class LocationRoot;
class UIRect;

/// The one name label over the world, which belongs to whichever object claimed it last.
class LabelTooltip final : public HudWidget {
 public:
  /// The label is placed once and does not follow its owner.
  void Claim(Ref<SceneObject> owner, std::string_view textKey, bool isKey);
  /// Does nothing for a former owner.
  void Release(Ref<SceneObject> owner);

  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;

  void FadeOut();

  Ref<UIRect> _contentObj;
  Ref<Label> _text;
  Ref<CanvasGroup> _canvasGroup;
  float _duration = 0;
  Ref<SceneObject> _claimant;
  FloatLerpTimer _alphaTimer;
};

/// The world label, reached from a location. Without a HUD these do nothing.
namespace TooltipShortcut {

void ClaimTooltip(Ref<LocationRoot> root, Ref<SceneObject> parent, std::string_view text, bool isKey);
void ReleaseTooltip(Ref<LocationRoot> root, Ref<SceneObject> parent);

}  // namespace TooltipShortcut

}  // namespace lk
