/*
 * Passes clicks on a character to its settings and keeps the icon in step with whether there is
 * new dialog. Enable and Disable pair the update subscription with the click handler.
 */
#include "Scripts/Location/Npc.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {

void Npc::Enable() {
  UpdateCore::Add(this);
  _button->OnClickEvent.Add(this, &Npc::OnClick);
}

void Npc::Disable() {
  UpdateCore::Remove(this);
  _button->OnClickEvent.Remove(this, &Npc::OnClick);
}

void Npc::Tick(float /*delta*/) {
  // Counts first, so the icon is refreshed on ticks 10, 20, 30. Until the tenth tick the authored
  // sprite stays.
  if (++_frame % kFramesPerRefresh != 0) return;
  _interactableIcon->SetSprite(_settings->IsHasNewDialog(*Core()) ? _hasNewIcon : _defaultIcon);
}

void Npc::OnClick() { _settings->Interact(*Core()); }

void Npc::Describe(Fields& fields) {
  fields("_interactableIcon", _interactableIcon);
  fields("_defaultIcon", _defaultIcon);
  fields("_hasNewIcon", _hasNewIcon);
  fields("_button", _button);
  fields("_view", _view);
  fields("_settings", _settings);
}

}  // namespace lk
