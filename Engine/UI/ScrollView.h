#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIComponent.h"

namespace lk {

/// Slides `Content` inside its parent, the viewport, by drag, wheel, or the bar that holds `Thumb`.
/// The content is anchored at the top, or at the left of a horizontal view. The bar shows only while it is needed.
class ScrollView final : public UIComponent, public IDragHandler, public IWheelHandler {
 public:
  Ref<UIRect> Content() const { return _content; }

  /// 0 at the left end, 1 at the right.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);
  /// 0 at the bottom, 1 at the top.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  /// Scrolls just far enough to show a rectangle of the content.
  void Reveal(const UIRect& rect);

  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  /// Keeps the content in the viewport and the thumb in step with it.
  void AfterLayout();

 private:
  UIRect& Viewport() const;
  float Range() const;
  float Offset() const;
  void SetOffset(float offset);
  void ScrollToFraction(float fraction);
  float Fraction() const;
  float Travel(const PointerEvent& event) const;
  float VisibleShare() const;
  void ShowThumb();

  Axis _axis = Axis::Vertical;
  Ref<UIRect> _content;
  Ref<UIRect> _thumb;

  float _offsetAtPress = 0;
  bool _isDraggingBar = false;
};

}  // namespace lk
