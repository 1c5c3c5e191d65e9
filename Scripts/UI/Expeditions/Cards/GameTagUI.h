#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class GameTag;
class Image;
class LocCore;

/// The icon of a card's tag, which gives its name under the pointer.
class GameTagUI final : public Component, public IHoverHandler {
 public:
  /// Without a tag the object is hidden.
  void Fill(Asset<GameTag> tag, Ref<LocCore> locCore);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { ReleaseTooltip(); }

  void Describe(Fields& fields) override;

 private:
  void OnDisabled() override;
  void ReleaseTooltip();

  Ref<Image> _icon;

  Asset<GameTag> _tag;
  Ref<LocCore> _locCore;
};

}  // namespace lk
