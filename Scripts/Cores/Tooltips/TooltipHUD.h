#pragma once

#include <string_view>

#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CanvasGroup;
class Label;
class MainCore;
class UIRect;

/// Where the box lies, seen from its owner. Auto turns it towards the middle of the screen.
enum class TooltipSide {
  Auto,
  LeftTop,
  LeftCenter,
  LeftBottom,
  MiddleTop,
  MiddleBottom,
  RightTop,
  RightCenter,
  RightBottom
};

/// The game's one tooltip box. It belongs to the rectangle that claimed it last, and goes when that one is hidden.
class TooltipHUD final : public AMonoPart<MainCore> {
 public:
  enum class TooltipSize { Short, Big };

  void ShowTooltip(Ref<UIRect> rect, TooltipSide side, TooltipSize size, std::string_view text);
  /// Does nothing for a former owner.
  void ReleaseTooltip(Ref<UIRect> rect);
  /// Stops the running fade where it is.
  void CancelCurrent() { _source.Cancel(); }

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void OnFrame(float delta) override;

  void Place(const UIRect& claim, TooltipSide side);
  void Hide();
  Task<> FadeTo(float alpha, float delay);

  Ref<UIRect> _contentObj;
  Ref<Label> _text;
  Ref<CanvasGroup> _group;
  float _delay = 0;
  float _duration = 0;
  float _shortSize = 0;
  float _bigSize = 0;

  Ref<UIRect> _currentClaim;
  CancellationSource _source{*this};
};

/// The tooltip box, reached from MainCore or from any origin under it.
namespace TooltipShortcuts {

void ShowTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect, TooltipSide side, std::string_view key);
/// A ready text in the wide box.
void ShowEventTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect, TooltipSide side, std::string_view text);
void ReleaseTooltip(Ref<const IOrigin> origin, Ref<UIRect> rect);

}  // namespace TooltipShortcuts

}  // namespace lk
