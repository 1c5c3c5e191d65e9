/*
 * Keeps the full text apart from the layout, which may hold a shortened one after fitting. Changes
 * only clear `_isCut`; Layout() fits the text again at the next question, and both drawing and the
 * overflow test go through it. The outline is painted first, as shifted silhouettes under the
 * text.
 */
#include "Engine/Text/WorldLabel.h"

#include <array>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/Ellipsis.h"

namespace lk {
namespace {

/// In ems.
constexpr float kOutlineWidth = 0.06f;
// The diagonals are about as long as the others, 0.99, so the rim is even all round.
constexpr std::array<Vec2, 8> kAround{
    {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}}};

}  // namespace

WorldLabel::WorldLabel() { _layout.SetStyle({.Align = TextAlign::Center, .VerticalAlign = TextVerticalAlign::Middle}); }

void WorldLabel::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _isCut.reset();
}

const TextLayout& WorldLabel::Layout() const {
  if (!_isCut) {
    _layout.SetText(_text);
    // The full text must be set first, as the layout may still hold an earlier cut. A zero size
    // means no box, hence no ellipsis.
    _isCut = _size != Vec2{} && EndWithEllipsis(_layout, Rect::FromCenter({}, _size));
  }
  return _layout;
}

void WorldLabel::Describe(Fields& fields) {
  Drawable::Describe(fields);
  TextStyle style = _layout.Style();
  fields("Text", _text);
  fields("Size", _size);
  fields("Color", _color);
  fields("Outline", _outline);
  style.Describe(fields);
  _layout.SetStyle(style);
  _layout.SetBox(Rect::FromCenter({}, _size));
  _isCut.reset();
}

void WorldLabel::Draw(DrawList& list) {
  const TextLayout& layout = Layout();
  const Affine space = Owner().LocalToWorld() * Affine::From({}, 0, Vec2{1, 1} / kPixelsPerUnit);
  if (_outline.a > 0) {
    // The copies pile up, so they must fade faster than the text to seem to fade with it.
    const Color rim = _outline.WithAlpha(_outline.a * _color.a * _color.a * _color.a);
    for (const Vec2 direction : kAround) {
      // Shifted in the label's own space, so the rim turns and scales with it: 1.92 units at font
      // size 32.
      list.SetTransform(space * Affine{.origin = direction * kOutlineWidth * layout.Style().FontSize});
      layout.DrawSilhouette(list, rim);
    }
  }
  list.SetTransform(space);
  layout.Draw(list, _color);
}

}  // namespace lk
