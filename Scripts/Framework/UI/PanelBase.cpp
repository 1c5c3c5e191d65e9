#include "Scripts/Framework/UI/PanelBase.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelAnimator.h"
#include "Scripts/Framework/UI/PointerHandler.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

float PanelBase::ShowAnimationDuration() const { return _panelAnimator ? _panelAnimator->AnimationDuration() : 0; }

Ref<GameCore> PanelBase::Core() const { return GameCoreShortcuts::GameCore(Origin()); }

void PanelBase::Close() { Origin()->Close(this); }

void PanelBase::SetVisible(bool value) {
  if (!value || _isActive) _canvas->SetComponentEnabled(value);
}

void PanelBase::Describe(Fields& fields) {
  fields("_isCloseByEscape", _isCloseByEscape);
  fields("_playSound", _playSound);
  fields("_canvas", _canvas);
  fields("_closeButton", _closeButton);
  fields("_helpButton", _helpButton);
  fields("_closeHandler", _closeHandler);
  fields("_panelAnimator", _panelAnimator);
  fields("Tutorial", _tutorial);
}

void PanelBase::OnAwake() {
  _canvas = ValidateComponent(*this, _canvas, false);
  _canvas->SetComponentEnabled(false);
  OnAwoken();
}

void PanelBase::ActivatePage() {
  Owner().SetAsLastSibling();
  _isActive = true;
  // The rest of a running OnDeactivated would undo what OnActivated sets up, so FinishHide shows the panel after it.
  if (!_isInOnDeactivated) Show();
}

void PanelBase::Show() {
  _canvas->SetComponentEnabled(true);
  // Bound first, so that the player can leave a panel that failed to fill itself.
  if (_closeButton) _closeButton->AddListener(this, &PanelBase::Close);
  if (_closeHandler) _closeHandler->OnClickEvent.Add(this, &PanelBase::OnCloseAreaClick);
  try {
    OnActivated();
  } catch (...) {
    // The error goes on to the opener. An earlier hide has left the panel faded out, so it comes into sight all the
    // same; one that the player could not leave closes instead, and gives them back the panel below.
    if (_isActive) CanBeLeft() ? Appear() : Close();
    throw;
  }
  if (_isActive) Appear();
}

void PanelBase::Appear() {
  if (_panelAnimator) _panelAnimator->ShowPanel();
  if (_helpButton && Tutorial()) _helpButton->AddListener(this, &PanelBase::OnHelp);
}

bool PanelBase::CanBeLeft() const { return IsCloseByEscape() || (_isClosable && (_closeButton || _closeHandler)); }

void PanelBase::Deactivate() {
  _isActive = false;
  if (_closeButton) _closeButton->RemoveListener(this, &PanelBase::Close);
  if (_helpButton) _helpButton->RemoveListener(this, &PanelBase::OnHelp);
  if (_closeHandler) _closeHandler->OnClickEvent.Remove(this, &PanelBase::OnCloseAreaClick);
  if (!_isInOnDeactivated) HidePanel().Forget();
}

Task<> PanelBase::HidePanel() {
  const CancellationToken token = _hide.Restart();
  _isHiding = true;
  if (_panelAnimator) co_await _panelAnimator->HidePanel();
  if (!token.IsCancelled()) FinishHide();
}

void PanelBase::FinishHide() {
  if (!std::exchange(_isHiding, false)) return;
  _canvas->SetComponentEnabled(false);
  Owner().SetAsFirstSibling();
  _isInOnDeactivated = true;
  Log::Guarded(this, [this] { OnDeactivated(); });
  _isInOnDeactivated = false;
  if (_isActive && !IsDestroyed()) Show();
}

void PanelBase::OnCloseAreaClick(const PointerEvent& /*event*/) {
  if (_isClosable) Close();
}

void PanelBase::SetClosable(bool isClosable) {
  _isClosable = isClosable;
  if (_closeButton) _closeButton->SetInteractable(isClosable);
}

void PanelBase::ShowTutorialOnce() const {
  if (Tutorial()) TutorialShortcut::ShowTutor(Origin(), Tutorial()->ToPanelData());
}

void PanelBase::OnHelp() { TutorialShortcut::ShowTutorByRequest(Origin(), Tutorial()->ToPanelData()); }

}  // namespace lk
