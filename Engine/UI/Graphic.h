#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/UI/UIComponent.h"

namespace lk {

class DrawList;

/// What fills a rectangle and catches the pointer over it: an image or a label. An object has at most one.
class Graphic : public UIComponent {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Whether the pointer stops here, however transparent the graphic is.
  bool BlocksRaycasts() const { return _blocksRaycasts.value_or(BlocksByDefault()); }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  /// The size of what it shows. A height is for the width that the rectangle has settled on.
  virtual float PreferredSize(Axis axis) const = 0;
  virtual void AfterLayout() {}
  /// `color` is its own colour with the fades and tints from above applied.
  virtual void Paint(DrawList& list, const Rect& rect, Color color) const = 0;

  void Describe(Fields& fields) override;

 protected:
  virtual bool BlocksByDefault() const { return true; }

 private:
  Color _color;
  std::optional<bool> _blocksRaycasts;
};

}  // namespace lk
