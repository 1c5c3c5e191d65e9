/*
 * Declares the strip of dialog buttons, which listens to its own buttons between Enable and
 * Disable and leaves the skip toggle and the hide-text button to its callers.
 */
#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CanvasGroup;
class DecorationButton;
class Toggle;
class UIRoot;

/// The dialog panel's strip of buttons, which can be folded away.
class DialogsControlPanel final : public AMonoPart<UIRoot> {
 public:
  bool IsSkipTextOn() const;
  void SetSkipTextOn(bool isOn);
  // The strip adds no listener to this one, so its effect is up to whoever asks for it.
  Ref<DecorationButton> HideTextButton() const { return _hideTextButton; }

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  void SetUnfolded(bool isUnfolded);

  Ref<CanvasGroup> _canvasGroup;
  Ref<DecorationButton> _showButton;
  Ref<DecorationButton> _hideButton;
  Ref<Toggle> _skipText;
  Ref<DecorationButton> _history;
  Ref<DecorationButton> _hideTextButton;
};

}  // namespace lk
