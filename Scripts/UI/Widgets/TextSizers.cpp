/*
 * Fits rectangles to the rendered size of a label. While enabled, both components listen to the
 * label's OnPreRender and start a Resize that waits for the next frame before it measures.
 * SizeByText does so only for a changed text and can rebuild a layout; TextScaledBack does so at
 * each call.
 */
#include "Scripts/UI/Widgets/TextSizers.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"

namespace lk {

namespace {

float RenderedAlong(const Label& text, Axis axis) {
  return axis == Axis::Horizontal ? text.RenderedSize().x : text.RenderedSize().y;
}

}  // namespace

void SizeByText::OnEnabled() { _text->OnPreRender.Add(this, &SizeByText::OnPreRender); }

void SizeByText::OnDisabled() { _text->OnPreRender.RemoveAll(this); }

void SizeByText::OnPreRender() {
  // The exchange stores the new text and gives back the old one, so drawing the same text again
  // starts no further resize.
  if (std::exchange(_doneText, _text->Text()) != _text->Text()) Resize().Forget();
}

Task<> SizeByText::Resize() {
  // The event comes before the render, so the new text's size is read a frame later.
  co_await NextFrame(DestroyToken());
  for (const ScalePart& part : _scaled) {
    // With Extends 20 and MinSize 100, a text 60 wide gives 80 and is raised to 100; one 150 wide
    // gives 170.
    part.Rectangle->SetSize(part.Along, std::max(part.MinSize, part.Extends + RenderedAlong(*_text, part.Along)));
  }
  // A layout set in the data wins; the parents are searched only if there is none and _findLayout
  // allows it.
  const Ref<LayoutGroup> layout =
      !_layoutParent && _findLayout ? Owner().GetComponentInParent<LayoutGroup>() : _layoutParent;
  if (layout) layout->Rectangle().RebuildLayout();
}

void SizeByText::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_scaled", _scaled);
  fields("_findLayout", _findLayout);
  fields("_layoutParent", _layoutParent);
}

void SizeByText::ScalePart::Describe(Fields& fields) {
  fields("_transform", Rectangle);
  fields("_axis", Along);
  fields("_extends", Extends);
  fields("_minSize", MinSize);
}

void TextScaledBack::OnCreated() {
  UIRect& label = _text->Rectangle();
  // Read before the anchors change and set again after them, so a label that stretched with its
  // parent keeps its size and no longer follows the background that is sized from it.
  const Vec2 size = label.Size();
  label.SetAnchors({0, 1}, {0, 1});
  label.SetPivot({0, 1});
  label.SetSize(size);
  label.SetAnchoredPosition({_paddingX, -_paddingY});
}

void TextScaledBack::OnEnabled() { _text->OnPreRender.Add(this, &TextScaledBack::OnPreRender); }

void TextScaledBack::OnDisabled() { _text->OnPreRender.RemoveAll(this); }

Task<> TextScaledBack::Resize() {
  co_await NextFrame(DestroyToken());
  const float padding = _axis == Axis::Horizontal ? _paddingX : _paddingY;
  // Padding counts on both sides: a text of 60 with padding 10 needs 80.
  UIRect::Of(Owner()).SetSize(_axis, std::max(_minSize, RenderedAlong(*_text, _axis) + 2 * padding));
}

void TextScaledBack::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_axis", _axis);
  fields("_minSize", _minSize);
  fields("_paddingX", _paddingX);
  fields("_paddingY", _paddingY);
}

}  // namespace lk
