/*
 * Scrolls by moving the content's anchored position, which is itself the scroll state: Offset
 * reads it and SetOffset writes it, held between 0 and Range. Drag, wheel, Reveal and the position
 * setters all end in SetOffset. Offsets count from the left or the top, so vertical positions are
 * turned round. AfterLayout applies the limits again once sizes have changed, and places the
 * thumb.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

constexpr float kWheelStep = 96;
constexpr float kSmallestThumb = 0.1F;
/// Less than this is rounding, not something to scroll to.
constexpr float kSmallestRange = 0.5F;

}  // namespace

float ScrollView::HorizontalPosition() const { return _axis == Axis::Horizontal ? Fraction() : 0; }

void ScrollView::SetHorizontalPosition(float position) {
  if (_axis == Axis::Horizontal) ScrollToFraction(position);
}

float ScrollView::VerticalPosition() const { return _axis == Axis::Vertical ? 1 - Fraction() : 1; }

void ScrollView::SetVerticalPosition(float position) {
  if (_axis == Axis::Vertical) ScrollToFraction(1 - position);
}

void ScrollView::Reveal(const UIRect& rect) {
  const Rect view = Viewport().LocalRect();
  const Rect item =
      BoundsOf(rect.LocalRect(), Viewport().Owner().LocalToWorld().Inverse() * rect.Owner().LocalToWorld());
  const bool isRow = _axis == Axis::Horizontal;
  const float pastEnd = isRow ? item.max.x - view.max.x : view.min.y - item.min.y;
  const float afterStart = isRow ? item.min.x - view.min.x : view.max.y - item.max.y;
  // In a view 100 long, an item 40 long that starts at 80 scrolls by 20, and one that starts at
  // -30 scrolls back by 30. An item too long to fit stops with its start at the view's start.
  SetOffset(Offset() + std::min(std::max(pastEnd, 0.0F), afterStart));
}

// Declining when everything fits leaves the drag to a handler further up.
bool ScrollView::AcceptsDrag(const PointerEvent& /*event*/) const { return Range() > 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The whole drag is measured from this offset and the press position, so limits met on the way
  // leave no error behind.
  _offsetAtPress = Offset();
  _isDraggingBar = _thumb && event.hit && event.hit->IsInside(_thumb->ParentRect()->Owner());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (Range() <= 0) return;
  const float thumbWay = _isDraggingBar ? Along(_thumb->ParentRect()->Size(), _axis) * (1 - VisibleShare()) : 0;
  // Content follows the pointer, hence -1. On the bar, a view of 200 over content of 800 has a
  // share of 0.25; a bar of 200 then leaves the thumb 150 to travel for a range of 600, so each
  // unit scrolls 4.
  SetOffset(_offsetAtPress + Travel(event) * (thumbWay > 0 ? Range() / thumbWay : -1));
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const float sideways = _axis == Axis::Horizontal ? event.wheel.x : 0;
  SetOffset(Offset() + (sideways - event.wheel.y) * kWheelStep);
}

void ScrollView::Describe(Fields& fields) {
  fields("Axis", _axis);
  fields("Content", _content);
  fields("Thumb", _thumb);
}

void ScrollView::AfterLayout() {
  SetOffset(Offset());
  if (_thumb) ShowThumb();
}

UIRect& ScrollView::Viewport() const { return *Ref(_content->ParentRect()); }

float ScrollView::Range() const {
  const float range = Along(_content->Size() - Viewport().Size(), _axis);
  return range > kSmallestRange ? range : 0;
}

float ScrollView::Offset() const {
  const Vec2 position = _content->AnchoredPosition();
  // Scrolling on moves the content left, to negative x, or up, to positive y.
  return _axis == Axis::Horizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
  offset = std::max(0.0F, std::min(offset, Range()));
  if (offset == Offset()) return;
  Vec2 position = _content->AnchoredPosition();
  Along(position, _axis) = _axis == Axis::Horizontal ? -offset : offset;
  _content->SetAnchoredPosition(position);
}

void ScrollView::ScrollToFraction(float fraction) {
  // Range depends on the content's size, which must be up to date before the fraction is applied.
  _content->RebuildLayout();
  SetOffset(Clamp01(fraction) * Range());
}

float ScrollView::Fraction() const { return InverseLerp(0, Range(), Offset()); }

/// How far the pointer has gone towards the content's end since the press.
float ScrollView::Travel(const PointerEvent& event) const {
  const Vec2 way = Viewport().ScreenToLocal(event.position) - Viewport().ScreenToLocal(event.pressPosition);
  return _axis == Axis::Horizontal ? way.x : -way.y;
}

float ScrollView::VisibleShare() const {
  return std::max(InverseLerp(0, Along(_content->Size(), _axis), Along(Viewport().Size(), _axis)), kSmallestThumb);
}

void ScrollView::ShowThumb() {
  SceneObject& bar = _thumb->ParentRect()->Owner();
  const bool isNeeded = Range() > 0;
  if (bar.IsActive() != isNeeded) bar.SetActive(isNeeded);
  if (!isNeeded) return;
  const float share = VisibleShare();
  AnchorBox anchors{{0, 0}, {1, 1}};
  // Anchors count from the bottom, so a vertical fraction is reversed. A share of 0.25 at fraction
  // 0.2 gives 0.15 to 0.4 across, but 0.6 to 0.85 upwards.
  Along(anchors.min, _axis) = (1 - share) * (_axis == Axis::Horizontal ? Fraction() : 1 - Fraction());
  Along(anchors.max, _axis) = Along(anchors.min, _axis) + share;
  _thumb->SetAnchors(anchors.min, anchors.max);
}

}  // namespace lk
