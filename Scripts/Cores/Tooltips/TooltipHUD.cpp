/*
 * Shows one shared tooltip box beside the rectangle that claims it, and fades it in and out.
 * ShowTooltip stores the claim, fills and places the box, then starts the fade; Hide drops the
 * claim and fades out without a delay. OnFrame hides the box when its owner has gone or is no
 * longer shown, even if nobody released it. The fades share one cancellation source, so that a new
 * one takes over from the last.
 */
#include "Scripts/Cores/Tooltips/TooltipHUD.h"

#include <array>
#include <stdexcept>

#include "Engine/Graphics/Camera.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"

namespace lk {

namespace {

/// The point of the owner's rectangle, from 0 to 1, at which the box touches it with its opposite point.
Vec2 AnchorOf(TooltipSide tooltipSide, const UIRect& claim) {
  if (tooltipSide == TooltipSide::Auto) {
    const Vec2 view = Camera::MainView().WorldToViewport(claim.Owner().Position());
    // An owner at (0.2, 0.5) in the view gets {1, 1}, its upper right corner; one at (0.5, 0.9)
    // gets {0.5, 0}, so the box hangs below it.
    return {view.x < 0.3F ? 1.0F : view.x > 0.7F ? 0.0F : 0.5F, view.y < 0.7F ? 1.0F : 0.0F};
  }
  constexpr std::array<Vec2, 8> kAnchors{{{0, 1}, {0, 0.5F}, {0, 0}, {0.5F, 1}, {0.5F, 0}, {1, 1}, {1, 0.5F}, {1, 0}}};
  // The table follows the enum without Auto, hence the minus one: RightTop is 6 and takes entry 5,
  // {1, 1}. A new side needs its entry at the matching place.
  const size_t index = static_cast<size_t>(tooltipSide) - 1;
  if (index >= kAnchors.size()) throw std::out_of_range("tooltipSide");
  return kAnchors[index];
}

}  // namespace

void TooltipHUD::OnAwake() { _group->SetAlpha(0); }

void TooltipHUD::OnFrame(float /*delta*/) {
  // WasOpened tells an owner that has gone from no claim at all; without it an idle box would
  // restart its fade every frame.
  const bool isAbandoned =
      _currentClaim.Lifetime().WasOpened() && (!_currentClaim || !Canvas::IsShown(_currentClaim->Owner()));
  if (isAbandoned) Hide();
}

void TooltipHUD::ShowTooltip(Ref<UIRect> rect, TooltipSide side, TooltipSize size, std::string_view text) {
  _currentClaim = rect;
  _contentObj->SetSize(Axis::Horizontal, size == TooltipSize::Big ? _bigSize : _shortSize);
  _text->SetText(text);
  // Width and text are both set by now, so the layout is built from the new values.
  _contentObj->RebuildLayout();
  Place(*rect, side);
  // A box taken over while visible disappears at once and waits out the delay again at its new
  // place.
  _group->SetAlpha(0);
  FadeTo(1, _delay).Forget();
}

void TooltipHUD::ReleaseTooltip(Ref<UIRect> rect) {
  if (rect == _currentClaim) Hide();
}

void TooltipHUD::Hide() {
  _currentClaim = nullptr;
  FadeTo(0, 0).Forget();
}

void TooltipHUD::Place(const UIRect& claim, TooltipSide side) {
  const Vec2 anchor = AnchorOf(side, claim);
  const Rect area = claim.LocalRect();
  // The pivot mirrors the anchor: {1, 1} gives {0, 0}, so the box's lower left corner meets the
  // owner's upper right one.
  _contentObj->SetPivot(Vec2{1, 1} - anchor);
  _contentObj->SetAnchoredPosition(RectToRectPosition(claim, area.min + area.Size() * anchor, UIRect::Of(Owner())));
}

Task<> TooltipHUD::FadeTo(float alpha, float delay) {
  const CancellationToken token = _source.Restart();
  if (delay > 0) co_await Delay(delay, token);
  while (_group->Alpha() != alpha) {
    co_await NextFrame(token);
    // The step is a share of the whole fade: 0.1 s of a 0.5 s duration moves alpha by 0.2. A zero
    // duration finishes in one step. MoveTowards stops exactly on the target, which lets the loop
    // compare for equality.
    _group->SetAlpha(MoveTowards(_group->Alpha(), alpha, _duration > 0 ? Clock::Delta() / _duration : 1));
  }
}

void TooltipHUD::Describe(Fields& fields) {
  fields("_contentObj", _contentObj);
  fields("_text", _text);
  fields("_group", _group);
  fields("_delay", _delay);
  fields("_duration", _duration);
  fields("_shortSize", _shortSize);
  fields("_bigSize", _bigSize);
}

void TooltipShortcuts::ShowTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect, TooltipSide side,
                                   std::string_view key) {
  // The key is translated here, while ShowEventTooltip passes its text on as it is. Both need a
  // TooltipHUD above the origin.
  origin->GetPartUpwards<TooltipHUD>()->ShowTooltip(rect, side, TooltipHUD::TooltipSize::Short,
                                                    LocShortcuts::GetLoc(origin, key));
}

void TooltipShortcuts::ShowEventTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect, TooltipSide side,
                                        std::string_view text) {
  origin->GetPartUpwards<TooltipHUD>()->ShowTooltip(rect, side, TooltipHUD::TooltipSize::Big, text);
}

void TooltipShortcuts::ReleaseTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect) {
  // A missing origin or box is accepted, so a rectangle can still release after either has gone.
  if (const Ref<TooltipHUD> hud = origin ? origin->GetPartUpwards<TooltipHUD>() : nullptr) hud->ReleaseTooltip(rect);
}

}  // namespace lk
