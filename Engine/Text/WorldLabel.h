#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/Drawable.h"
#include "Engine/Text/ITextLabel.h"
#include "Engine/Text/TextLayout.h"

namespace lk {

/// Rich text among the sprites, centred on its object. Its box and font size are in pixels of art, a hundred to the
/// world unit, so they read like those of the interface. Without a box the text is aligned on the object and never
/// wraps; what does not fit a box is cut short with an ellipsis.
class WorldLabel final : public Drawable, public ITextLabel {
 public:
  static constexpr float kPixelsPerUnit = 100;

  WorldLabel();

  const std::string& Text() const override { return _text; }
  void SetText(std::string_view text) override;
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// In pixels of art around the object.
  const TextLayout& Layout() const;
  /// True when the text reaches outside its box or had to be cut short.
  bool Overflows() const { return _size != Vec2{} && (Layout().Overflows() || *_isCut); }

  void Describe(Fields& fields) override;

 private:
  void Draw(DrawList& list) override;

  std::string _text;
  mutable TextLayout _layout;
  /// Empty until the text has been fitted to the box.
  mutable std::optional<bool> _isCut;
  Vec2 _size;
  Color _color = Palette::kText;
  /// A rim that keeps the text readable on any background.
  Color _outline = Palette::kClear;
};

}  // namespace lk
