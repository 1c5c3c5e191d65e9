#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Text/ITextLabel.h"
#include "Engine/Text/TextLayout.h"

namespace lk {

/// Rich text among the sprites, centred on its object. Its box and font size are in pixels of art, a hundred to the
/// world unit, so they read like those of the interface. Without a box the text is aligned on the object and never
/// wraps.
class WorldLabel final : public Drawable, public ITextLabel {
 public:
  static constexpr float kPixelsPerUnit = 100;

  WorldLabel();

  const std::string& Text() const override { return _layout.Text(); }
  void SetText(std::string_view text) override { _layout.SetText(text); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// In pixels of art around the object.
  const TextLayout& Layout() const { return _layout; }
  bool Overflows() const { return _size != Vec2{} && _layout.Overflows(); }

  void Describe(Fields& fields) override;

 private:
  void Draw(DrawList& list) override;

  TextLayout _layout;
  Vec2 _size;
  Color _color = Palette::kText;
  /// A rim that keeps the text readable on any background.
  Color _outline = Palette::kClear;
};

}  // namespace lk
