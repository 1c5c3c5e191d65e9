#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Canvas;
class DecorationButton;
class GameCore;
class PanelAnimator;
class PointerHandler;
class TutorialData;
class UIRoot;
struct PointerEvent;

/// A screen. `UIRoot` creates it once and is the only one to open and close it; derive from `PanelWithData` or
/// `PanelWithoutData`.
///
/// A close is always followed by `OnDeactivated` before the next `OnActivated`, even when the panel is opened again
/// during its hide or from within that hook. Opening a panel that is still open just repeats `OnActivated`.
class PanelBase : public AMonoPart<UIRoot> {
 public:
  /// True from the opening until the close starts.
  bool IsActive() const { return _isActive; }
  bool IsPlaySound() const { return _playSound; }
  virtual bool IsCloseByEscape() const { return _isCloseByEscape && _isClosable; }
  /// What the help button shows; null when there is no help.
  virtual const TutorialData* Tutorial() const { return _tutorial.get(); }
  float ShowAnimationDuration() const;
  Ref<GameCore> Core() const;

  void Close();
  /// Hides an open panel without closing it, or brings it back.
  virtual void SetVisible(bool value);
  /// Only the top panel is ticked.
  virtual void Tick(float /*delta*/) {}

  void Describe(Fields& fields) override;

 protected:
  /// One-time set-up.
  virtual void OnAwoken() {}
  /// Fills the screen and subscribes; runs before the show animation.
  virtual void OnActivated() {}
  /// Unsubscribes and reports; runs after the hide animation.
  virtual void OnDeactivated() {}

  /// Allows or refuses every way in which the player can leave: the close button, the key and a click beside it.
  void SetClosable(bool isClosable);
  /// Shows the panel's tutorial, unless this game has seen it.
  void ShowTutorialOnce() const;

  void ActivatePage();

 private:
  friend class UIRoot;

  void OnAwake() final;

  void Show();
  /// Starts the show animation and offers the help.
  void Appear();
  /// Whether the player has a way to close the panel.
  bool CanBeLeft() const;
  void Deactivate();
  Task<> HidePanel();
  /// Ends a hide now, if one is under way.
  void FinishHide();

  void OnCloseAreaClick(const PointerEvent& event);
  void OnHelp();

  bool _isCloseByEscape = true;
  bool _playSound = true;
  Ref<Canvas> _canvas;
  Ref<DecorationButton> _closeButton;
  Ref<DecorationButton> _helpButton;
  Ref<PointerHandler> _closeHandler;
  Ref<PanelAnimator> _panelAnimator;
  std::shared_ptr<TutorialData> _tutorial;

  bool _isClosable = true;
  bool _isActive = false;
  bool _isHiding = false;
  bool _isInOnDeactivated = false;
  CancellationSource _hide{*this};
};

}  // namespace lk
