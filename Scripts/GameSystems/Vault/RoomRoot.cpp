/*
 * Ties a built room to the vault: its objects are listed while it is enabled, and a click on its
 * button goes to the input manager. The foreground hides the inside until the room is looked into.
 */
#include "Scripts/GameSystems/Vault/RoomRoot.h"

#include <cmath>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {

void RoomRoot::SetVisibleForeground(bool visible) {
  // Stops a fade that is still running, or two tweens would set the same alpha.
  _fadeTween.Kill();
  const float alpha = visible ? 1 : 0;
  // The time shrinks with the distance left: from alpha 0.5 to 1 with a duration of 0.3 it takes
  // 0.15 seconds.
  _fadeTween = Tweens::Fade(_foreground, alpha, std::abs(alpha - _foreground->Alpha()) * _fadeDuration);
  // The button covers the room, and would keep the pointer from what is inside.
  _button->Owner().SetActive(visible);
}

void RoomRoot::Enable() {
  _button->OnClickEvent.Add(this, &RoomRoot::OnClick);
  Origin()->Origin()->AddObjectsIn(Owner());
}

void RoomRoot::Disable() {
  _button->OnClickEvent.Remove(this, &RoomRoot::OnClick);
  Origin()->Origin()->RemoveObjectsIn(Owner());
}

void RoomRoot::OnClick() { Origin()->InputManager()->OnRoomClick(*this); }

void RoomRoot::Describe(Fields& fields) {
  fields("_foreground", _foreground);
  fields("_button", _button);
  fields("_lookupPoint", _lookupPoint);
  fields("_cameraSize", _cameraSize);
  fields("_fadeDuration", _fadeDuration);
}

}  // namespace lk
