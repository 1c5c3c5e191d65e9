#pragma once

#include <array>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Geometry.h"

namespace lk {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectClip;
class ScrollView;
class Selectable;

/// The axes along which a rectangle takes the size of its content (its layout, text or picture).
enum class Fit : std::uint8_t { None, Width, Height, Both };

/// A rectangle anchored in the nearest rectangle above it. It drives its object's local position,
/// which is the place of its pivot; if other code moves the object, the rectangle stays there.
class UIRect final : public Component {
 public:
  /// The toolkit's components on the same object.
  struct Parts {
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<RectClip> clip;
    Ref<LayoutGroup> layout;  ///< The last one, so that a template can replace that of the one it uses.
    Ref<Graphic> graphic;
    Ref<ScrollView> scroll;
    Ref<Selectable> selectable;
  };

  /// The object's rectangle; one that fills its parent is added if it has none.
  static UIRect& Of(SceneObject& object);
  /// The object's rectangle, or null.
  static UIRect* Find(const SceneObject& object);

  /// The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return LocalRect().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Sets the resulting size, whatever the anchors.
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);

  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);
  AnchorBox Anchors() const;
  void SetAnchors(Vec2 min, Vec2 max);
  /// How far inside the parent's edges the anchors lie.
  const Insets& Margin() const { return _margin; }
  void SetMargin(const Insets& margin);

  /// The rectangle in its object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// Where the point of the screen lies in the object's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  /// The upright box around the rectangle in the world.
  Rect WorldBounds() const;

  /// Lays this rectangle and all in it out now. Visible ones are laid out every frame anyway.
  void RebuildLayout();

  void Describe(Fields& fields) override;

  /// The nearest rectangle above, or null.
  UIRect* ParentRect() const;
  const Parts& OwnParts() const;

  // What layouts ask of a rectangle and do to it.

  /// `LocalRect` as of the last layout, without a walk up the hierarchy.
  const Rect& SettledRect() const { return _settled; }
  bool IgnoresLayout() const { return _ignoreLayout; }
  float Grow() const { return _grow; }
  bool HasOwnSize(Axis axis) const;
  /// Its own size if it has one, else that of its content.
  float PreferredSize(Axis axis) const;
  /// Takes a span of its parent's space. While the span stays the same, a tween may move it away.
  void TakeSlot(Axis axis, float start, float size, const Rect& parent);
  void LeaveSlot(Axis axis) { _slots[Index(axis)].reset(); }
  /// Fits the content along `axis`, if it is meant to, and takes its place in the parent.
  void Settle(Axis axis, const Rect& parent);
  /// The rectangle that the anchors refer to.
  Rect ParentArea() const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  struct Slot {
    float position = 0;
    float size = 0;
  };

  static std::size_t Index(Axis axis) { return static_cast<std::size_t>(axis); }

  bool Fits(Axis axis) const;
  bool IsStretched(Axis axis) const;
  float ContentSize(Axis axis) const;
  Rect AnchorRectIn(const Rect& parent) const;
  Vec2 AnchorPointIn(const Rect& parent) const;
  Rect RectIn(const Rect& parent) const;
  void AdoptOutsideMove(const Rect& parent);
  void PlaceIn(const Rect& parent);
  void PlaceWithChildren(const Rect& parent);
  void PlaceChildrenOf(const SceneObject& object);

  Anchor _anchor = Anchor::Auto;
  std::optional<Vec2> _anchorMin;
  std::optional<Vec2> _anchorMax;
  std::optional<Vec2> _pivot;
  Vec2 _position;
  Vec2 _size;  // Added to the span between the anchors.
  Insets _margin;
  Fit _fit = Fit::None;
  Vec2 _minSize;
  Vec2 _maxSize;
  float _grow = 0;
  bool _ignoreLayout = false;

  Vec2 _placedAt;  // The local position last written; any other was set from outside.
  Vec2 _fittedSize;
  Rect _settled;
  std::array<std::optional<Slot>, 2> _slots;
  mutable Parts _parts;
  mutable std::size_t _componentsSeen = 0;
};

}  // namespace lk
