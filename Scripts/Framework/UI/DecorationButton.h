#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/UI/ButtonDecorator.h"

namespace lk {

/// The game's button. Hovering selects it. The `ButtonDecorator` beside it gives its looks and its way of submitting;
/// without one it submits on a click. It is in the frame loop only while it is being held.
class DecorationButton final : public Selectable, public IUpdatable {
 public:
  /// Which flag allows a submit. With the second, a button can look and feel usable and still refuse.
  enum class CanSubmitLogic { ByInteractable, BySubmittable };

  /// A method is listed once however often it is added; a lambda listens until its owner is removed or destroyed.
  template <class T, class TListener>
  void AddListener(T* owner, TListener listener) {
    _listeners.Add(owner, std::move(listener));
  }
  template <class TMethod>
  void RemoveListener(const Object* owner, TMethod method) {
    _listeners.Remove(owner, method);
  }
  void RemoveListeners(const Object* owner) { _listeners.RemoveAll(owner); }
  void RemoveAllListeners() { _listeners.Clear(); }

  bool IsCanSubmit() const { return IsLive() && IsInteractable() && IsSubmittable(); }
  bool IsSubmittable() const;
  void SetSubmittable(bool value) { _submittable = value; }

  /// A pressed look that stays, as on the tab of the open page.
  bool IsPressedState() const { return _pressed; }
  void SetPressedState(bool pressed);

  /// The toolkit's state, which the look may differ from.
  DecorationState CurrentState() const { return _currentState; }
  void Deselect() { TransitionTo(SelectionState::Normal, false); }

  Event<DecorationState> OnStateChangeEvent;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnSubmit() override;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void TransitionTo(SelectionState state, bool isInstant) override;

  bool SubmitsOn(SubmitLogic logic) const;
  void InvokeEvent();
  void StartHeld();
  void StopHeld();
  void ResetView();
  void ShowTint();
  void Decorate(DecorationState state);

  Ref<ButtonDecorator> _decorator;
  CanSubmitLogic _isCanSubmitLogic = CanSubmitLogic::ByInteractable;
  bool _submittable = false;

  bool _selected = false;
  bool _pressed = false;
  bool _isUnderPress = false;
  bool _isHeld = false;
  DecorationState _currentState = DecorationState::Normal;
  Event<> _listeners;
};

}  // namespace lk
