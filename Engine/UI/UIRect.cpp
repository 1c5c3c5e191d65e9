/*
 * Works out where a rectangle lies in its parent's area and writes the result to its object's
 * local position. Anchors and margin give a span and a point in the parent; _position and _size, a
 * slot from a layout or a fitted size turn these into the final rectangle. The setters of size,
 * pivot, anchors and margin share an order: adopt a move made by other code, change the field,
 * then place this rectangle and those below it. Such a move shows as a local position that differs
 * from _placedAt.
 */
#include "Engine/UI/UIRect.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutPass.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"

namespace lk {
namespace {

constexpr std::array kAxes{Axis::Horizontal, Axis::Vertical};

Ref<LayoutGroup> LastLayoutOf(const SceneObject& object) {
  Ref<LayoutGroup> last;
  for (const auto& component : object.Components()) {
    if (auto* layout = dynamic_cast<LayoutGroup*>(component.get())) last = layout;
  }
  return last;
}

}  // namespace

UIRect& UIRect::Of(SceneObject& object) {
  UIRect* rect = Find(object);
  return rect ? *rect : *object.AddComponent<UIRect>();
}

UIRect* UIRect::Find(const SceneObject& object) {
  for (const auto& owned : object.Components()) {
    // Asked of every shown object in every frame, where a dynamic_cast would be most of the cost.
    Component& component = *owned;
    // An exact type match is enough because UIRect is final, so there is no derived type to miss.
    if (typeid(component) == typeid(UIRect)) return static_cast<UIRect*>(&component);
  }
  return nullptr;
}

Vec2 UIRect::AnchoredPosition() const {
  const Vec2 local = Owner().LocalPosition();
  return local == _placedAt ? _position : local - AnchorPointIn(ParentArea());
}

void UIRect::SetAnchoredPosition(Vec2 position) {
  _position = position;
  // Marks the object's present place as known; otherwise PlaceIn would adopt a pending outside
  // move and overwrite the new position.
  _placedAt = Owner().LocalPosition();
  PlaceIn(ParentArea());
}

void UIRect::SetSize(Vec2 size) {
  for (const Axis axis : kAxes) SetSize(axis, Along(size, axis));
}

void UIRect::SetSize(Axis axis, float size) {
  const Rect parent = ParentArea();
  // Has to come before the anchors change, since an outside move is turned into an offset with the
  // old anchor point.
  AdoptOutsideMove(parent);
  AnchorBox anchors = Anchors();
  if (IsStretched(axis) && (_slots[Index(axis)] || (_anchor == Anchor::Auto && !_anchorMin))) {
    // It stretched only for want of a size.
    Along(anchors.min, axis) = Along(anchors.max, axis) = Along(Pivot(), axis);
  }
  // The anchors are pinned first, because Auto anchors depend on _size, which changes next.
  _anchorMin = anchors.min;
  _anchorMax = anchors.max;
  // With explicit anchors 0 and 1, no margin and a parent 200 wide, a size of 150 stores -50,
  // which RectIn adds to the 200 again.
  Along(_size, axis) = size - Along(AnchorRectIn(parent).Size(), axis);
  LeaveSlot(axis);
  PlaceWithChildren(parent);
}

Vec2 UIRect::Pivot() const { return _pivot ? *_pivot : BoxOf(_anchor).Middle(); }

void UIRect::SetPivot(Vec2 pivot) {
  const Rect parent = ParentArea();
  AdoptOutsideMove(parent);
  _pivot = pivot;
  PlaceWithChildren(parent);
}

// Auto stretches across the parent on an axis that has no positive size. An explicit _anchorMin or
// _anchorMax then replaces its corner on both axes.
AnchorBox UIRect::Anchors() const {
  AnchorBox box = BoxOf(_anchor);
  for (const Axis axis : kAxes) {
    if (_anchor != Anchor::Auto || Along(_size, axis) > 0) continue;
    Along(box.min, axis) = 0;
    Along(box.max, axis) = 1;
  }
  return {_anchorMin.value_or(box.min), _anchorMax.value_or(box.max)};
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
  if (_anchorMin == min && _anchorMax == max) return;
  const Rect parent = ParentArea();
  AdoptOutsideMove(parent);
  _anchorMin = min;
  _anchorMax = max;
  PlaceWithChildren(parent);
}

void UIRect::SetMargin(const Insets& margin) {
  if (_margin == margin) return;
  const Rect parent = ParentArea();
  AdoptOutsideMove(parent);
  _margin = margin;
  PlaceWithChildren(parent);
}

Rect UIRect::LocalRect() const { return RectIn(ParentArea()); }

Vec2 UIRect::ScreenToLocal(Vec2 screenPoint) const {
  Canvas::FollowCamera();
  return Owner().ToLocal(Camera::MainView().ScreenToWorld(screenPoint));
}

Vec2 UIRect::LocalToScreen(Vec2 localPoint) const {
  Canvas::FollowCamera();
  return Camera::MainView().WorldToScreen(Owner().ToWorld(localPoint));
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

Rect UIRect::WorldBounds() const { return BoundsOf(LocalRect(), Owner().LocalToWorld()); }

// A parent's layout decides this rectangle's slot, so the rebuild climbs for as long as the next
// parent has a layout. An inactive object also gets a pass of its own.
void UIRect::RebuildLayout() {
  UIRect* parent = ParentRect();
  if (parent && parent->OwnParts().layout && !_ignoreLayout) {
    parent->RebuildLayout();
    if (Owner().IsActive()) return;
  }
  LayOut(*this, LayoutScope::Rebuild);
}

void UIRect::Describe(Fields& fields) {
  fields("Anchor", _anchor);
  fields("AnchorMin", _anchorMin);
  fields("AnchorMax", _anchorMax);
  fields("Pivot", _pivot);
  fields("Position", _position);
  fields("Size", _size);
  fields("Margin", _margin);
  fields("Fit", _fit);
  fields("MinSize", _minSize);
  fields("MaxSize", _maxSize);
  fields("Grow", _grow);
  fields("IgnoreLayout", _ignoreLayout);
}

UIRect* UIRect::ParentRect() const {
  for (Ref<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
    if (UIRect* rect = Find(*above)) return rect;
  }
  return nullptr;
}

const UIRect::Parts& UIRect::OwnParts() const {
  const SceneObject& object = Owner();
  // The parts are looked up again only when the number of components differs from the last count.
  if (_componentsSeen != object.Components().size()) {
    _componentsSeen = object.Components().size();
    _parts = {object.GetComponent<Canvas>(),    object.GetComponent<CanvasGroup>(),
              object.GetComponent<RectClip>(),  LastLayoutOf(object),
              object.GetComponent<Graphic>(),   object.GetComponent<ScrollView>(),
              object.GetComponent<Selectable>()};
  }
  return _parts;
}

bool UIRect::HasOwnSize(Axis axis) const { return Fits(axis) || (Along(_size, axis) > 0 && !IsStretched(axis)); }

float UIRect::PreferredSize(Axis axis) const {
  if (HasOwnSize(axis) && !Fits(axis)) return Along(_size, axis);
  // The maximum is applied last and so wins: content 30, minimum 50 and maximum 40 give 40. A
  // maximum of 0 means no limit.
  const float size = std::max(ContentSize(axis), Along(_minSize, axis));
  return Along(_maxSize, axis) > 0 ? std::min(size, Along(_maxSize, axis)) : size;
}

void UIRect::TakeSlot(Axis axis, float start, float size, const Rect& parent) {
  AdoptOutsideMove(parent);
  const float position = start + Along(Pivot(), axis) * size - Along(AnchorPointIn(parent), axis);
  std::optional<Slot>& slot = _slots[Index(axis)];
  // Only a changed slot resets the offset. Start 10, size 40, pivot 0.5 and an anchor point at 0
  // give 30; if the next pass gives 30 again, an offset adopted from a tween stays.
  if (!slot || slot->position != position) Along(_position, axis) = position;
  slot = {position, size};
}

void UIRect::Settle(Axis axis, const Rect& parent) {
  // In RectIn a slot's size goes before the fitted one, so the content is measured only without a
  // slot.
  if (Fits(axis) && !_slots[Index(axis)]) Along(_fittedSize, axis) = PreferredSize(axis);
  PlaceIn(parent);
}

// Each parent works out its own area in the same way, so this walks to the top, where an area of
// canvas size centred on the origin is used.
Rect UIRect::ParentArea() const {
  const UIRect* parent = ParentRect();
  return parent ? parent->LocalRect() : Rect::FromCenter({}, kCanvasSize);
}

void UIRect::OnCreated() { PlaceIn(ParentArea()); }

void UIRect::OnEnabled() {
  _slots = {};
  PlaceIn(ParentArea());
}

bool UIRect::Fits(Axis axis) const {
  return _fit == Fit::Both || _fit == (axis == Axis::Horizontal ? Fit::Width : Fit::Height);
}

bool UIRect::IsStretched(Axis axis) const {
  const AnchorBox anchors = Anchors();
  return Along(anchors.min, axis) != Along(anchors.max, axis);
}

float UIRect::ContentSize(Axis axis) const {
  const Parts& parts = OwnParts();
  if (IsSwitchedOn(parts.layout)) return parts.layout->PreferredSize(axis);
  return parts.graphic ? parts.graphic->PreferredSize(axis) : 0;
}

Rect UIRect::AnchorRectIn(const Rect& parent) const {
  const Rect area = _margin.Inside(parent);
  const AnchorBox anchors = Anchors();
  return {area.min + area.Size() * anchors.min, area.min + area.Size() * anchors.max};
}

Vec2 UIRect::AnchorPointIn(const Rect& parent) const {
  const Rect anchors = AnchorRectIn(parent);
  return anchors.min + anchors.Size() * Pivot();
}

Rect UIRect::RectIn(const Rect& parent) const {
  // Clamped at zero: a span of 100 with a _size of -150 gives 0, not -50. A slot or a fitted size
  // then replaces the result on its axis.
  Vec2 size = Max(AnchorRectIn(parent).Size() + _size, {});
  for (const Axis axis : kAxes) {
    if (const auto& slot = _slots[Index(axis)]) {
      Along(size, axis) = slot->size;
    } else if (Fits(axis)) {
      Along(size, axis) = Along(_fittedSize, axis);
    }
  }
  // The pivot is the origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
  const Vec2 corner = -size * Pivot();
  return {corner, corner + size};
}

void UIRect::AdoptOutsideMove(const Rect& parent) {
  const Vec2 local = Owner().LocalPosition();
  if (local == _placedAt) return;
  _position = local - AnchorPointIn(parent);
  _placedAt = local;
}

void UIRect::PlaceIn(const Rect& parent) {
  AdoptOutsideMove(parent);
  // PlaceChildrenOf hands this to the children as their parent area, so it has to be set before
  // they are placed.
  _settled = RectIn(parent);
  const Vec2 place = AnchorPointIn(parent) + _position;
  if (place != _placedAt) Owner().SetLocalPosition(place);
  _placedAt = place;
}

void UIRect::PlaceWithChildren(const Rect& parent) {
  PlaceIn(parent);
  PlaceChildrenOf(Owner());
}

void UIRect::PlaceChildrenOf(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    if (UIRect* rect = Find(*child)) {
      rect->PlaceWithChildren(_settled);
    } else {
      // An object without a rectangle is passed through, which matches how ParentRect skips it on
      // the way up.
      PlaceChildrenOf(*child);
    }
  }
}

}  // namespace lk
