/*
 * Fits rich text to a box, draws it and remembers what was measured. A single mutable layout
 * serves both measuring at full size and drawing shrunk text, so `_measures` notes which box it is
 * fitted to at the moment. A new text or style clears all of these notes, and the next question
 * works them out again.
 */
#include "Engine/UI/Label.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/Ellipsis.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {
namespace {

constexpr float kShrinkStep = 0.94F;

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // This also forgets the announced box, so `OnPreRender` is raised again after the next layout.
  _measures = {};
}

void Label::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  _measures = {};
}

void Label::SetFontSize(float size) {
  TextStyle style = _style;
  style.FontSize = size;
  SetStyle(style);
}

const TextLayout& Label::Layout() const { return FittedTo(Rectangle().LocalRect()); }

// `Layout()` has to run first, since fitting is what sets `isCut`.
bool Label::Overflows() const { return Layout().Overflows() || _measures.isCut; }

bool Label::FitsIn(Vec2 size) const {
  if (!_measures.fitsIn || _measures.fitsIn->first != size) {
    const bool fits = !FittedTo({{}, size}).Overflows() && !_measures.isCut;
    _measures.fitsIn = {size, fits};
  }
  return _measures.fitsIn->second;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
  const auto link = Layout().LinkAt(Rectangle().ScreenToLocal(screenPoint), _page);
  return link ? std::optional<std::string>(*link) : std::nullopt;
}

float Label::PreferredSize(Axis axis) const {
  if (_text.empty()) return 0;
  if (axis == Axis::Horizontal) {
    if (!_measures.width) _measures.width = std::ceil(AtFullSize().PreferredWidth());
    return *_measures.width;
  }
  // The height depends on the settled width, so the horizontal pass must come before this is
  // asked.
  const float width = Rectangle().SettledRect().Width();
  if (!_measures.heightAtWidth || _measures.heightAtWidth->x != width) {
    _measures.heightAtWidth = Vec2{width, std::ceil(AtFullSize().PreferredHeight(width))};
  }
  return _measures.heightAtWidth->y;
}

void Label::AfterLayout() {
  const Rect& box = Rectangle().SettledRect();
  if (OnPreRender.IsEmpty() || _measures.announcedBox == box) return;
  // Noted before the call: a listener that sets a new text clears it again and so gets another
  // event on a later pass.
  _measures.announcedBox = box;
  Log::Guarded(this, [this] { OnPreRender.Invoke(); });
}

void Label::Paint(DrawList& list, const Rect& rect, Color color) const {
  if (!_text.empty()) FittedTo(rect).Draw(list, color, _page, _shownCharacters);
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Text", _text);
  _style.Describe(fields);
  fields("Shrink", _shrink);
}

void Label::OnCreated() {
  Graphic::OnCreated();
  _hasPointerHandler = Owner().GetComponent<IPressHandler>() || Owner().GetComponent<IHoverHandler>();
}

TextLayout& Label::AtFullSize() const {
  // The layout is about to lose its fitted state; with the old box still noted, `FittedTo` would
  // hand out unshrunk text for it.
  _measures.fittedBox.reset();
  _layout.SetText(_text);
  _layout.SetStyle(_style);
  return _layout;
}

const TextLayout& Label::FittedTo(const Rect& box) const {
  if (_measures.fittedBox == box) return _layout;
  AtFullSize().SetBox(box);
  TextStyle style = _style;
  // An infinite size would never get smaller, so only normal numbers enter the loop.
  while (_shrink && !style.Paged && std::isnormal(style.FontSize) && style.FontSize > kSmallestFontSize &&
         _layout.Overflows()) {
    // Rounding down makes each step at least one whole unit near the end: 40 goes to 37, 34, 31,
    // 29, 27, 25 and then 24.
    style.FontSize = std::max(std::floor(style.FontSize * kShrinkStep), kSmallestFontSize);
    _layout.SetStyle(style);
  }
  // What does not fit even so ends in an ellipsis rather than running over its neighbours.
  _measures.isCut = _shrink && !style.Paged && EndWithEllipsis(_layout, box);
  _measures.fittedBox = box;
  return _layout;
}

}  // namespace lk
