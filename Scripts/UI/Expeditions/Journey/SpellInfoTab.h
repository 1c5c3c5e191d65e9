#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Canvas;
class CardSettings;
class Label;
class LocCore;
class UIRoot;

/// One card of the spell book in detail.
class SpellInfoTab final : public AMonoPart<UIRoot> {
 public:
  void Show(const LocCore& locCore, const CardSettings& item);
  void Hide();

  void Describe(Fields& fields) override;

 private:
  Ref<Canvas> _canvas;
  Ref<Label> _iconText;
  Ref<Label> _header;
  Ref<Label> _manaCost;
  Ref<Label> _description;
};

}  // namespace lk
