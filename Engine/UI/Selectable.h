#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIComponent.h"

namespace lk {

class Selectable;

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down };

/// Where the arrow keys lead from a control.
struct Navigation {
  enum class Mode : std::uint8_t { None, Automatic, Explicit };

  Mode mode = Mode::Automatic;
  Ref<Selectable> up;
  Ref<Selectable> down;
  Ref<Selectable> left;
  Ref<Selectable> right;
};

/// The base of all controls: it can be hovered, pressed, disabled and selected. At most one is
/// selected at a time, and that one gets the arrow keys and Enter while the player can reach it.
class Selectable : public UIComponent, public IHoverHandler, public IPressHandler {
 public:
  /// The control that holds the selection, if any.
  static Ref<Selectable> Current();
  /// Moves the selection; an empty reference clears it.
  static void SetCurrent(Ref<Selectable> selectable);

  void Select();
  bool IsSelected() const;

  /// The control's own flag.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Its own flag and those of the canvas groups around it.
  bool IsInteractable() const;

  const Navigation& GetNavigation() const { return _navigation; }
  void SetNavigation(Navigation navigation) { _navigation = std::move(navigation); }
  /// Whether an arrow key selects this control when nothing is selected.
  bool IsFirstFocus() const { return _isFirstFocus; }

  SelectionState State() const;
  /// Makes a transition if `State` is no longer the one shown.
  void RefreshState();
  /// The colour by which the control and all in it are multiplied when pressed or disabled.
  Color Tint() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// A left click submits.
  void OnPointerClick(const PointerEvent& event) override;
  virtual void OnSelect();
  virtual void OnDeselect();
  virtual void OnSubmit() {}
  virtual void OnMove(MoveDirection direction);
  /// Sees every key press before navigation does; true if it used the key.
  virtual bool OnKey(Key /*key*/) { return false; }
  virtual void OnText(std::string_view /*text*/) {}

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Shows a state. The base sets the tint (unless `Tints` is off) and the `Highlight` object.
  virtual void TransitionTo(SelectionState state, bool isInstant);

 private:
  bool _interactable = true;
  bool _isFirstFocus = false;
  bool _tints = true;
  Ref<SceneObject> _highlight;
  Navigation _navigation;

  bool _isHovered = false;
  bool _isPressed = false;
  SelectionState _state = SelectionState::Normal;
  SelectionState _shownState = SelectionState::Normal;
};

}  // namespace lk
