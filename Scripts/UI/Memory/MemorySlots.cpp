/*
 * Fills the pooled slots of the gallery and switches their child objects to match the state of the
 * place. The button's listener is added in OnCreated and calls the callback stored by the latest
 * Fill, so refilling a slot doesn't add another listener. Clear drops the content and the
 * callback.
 */
#include "Scripts/UI/Memory/MemorySlots.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Memory/MemoryItemSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {

void MemoryCharacterItem::Fill(const LocCore& locCore, bool wasOpened, const Asset<CharacterSettings>& character,
                               OnClick onClick) {
  _character = character;
  _onClick = std::move(onClick);
  _empty->SetActive(!character);
  _filled->SetActive(!_empty->IsActive());
  // The lines below read the character, so an empty place ends here.
  if (!character) return;
  // Only the portrait depends on wasOpened; the name is asked of the character either way.
  _avatar->SetSprite(wasOpened ? character->AvatarSmall() : character->UnknownAvatar());
  _name->SetText(character->GetName(*GameCoreShortcuts::GameCore(locCore.Origin())));
}

void MemoryCharacterItem::Clear() {
  _character = nullptr;
  _onClick = nullptr;
}

void MemoryCharacterItem::OnCreated() {
  _button->AddListener(this, [this] { _onClick(_character); });
}

void MemoryCharacterItem::Describe(Fields& fields) {
  fields("_avatar", _avatar);
  fields("_name", _name);
  fields("_button", _button);
  fields("_filled", _filled);
  fields("_empty", _empty);
}

void MemoryUIItem::Fill(Ref<LocCore> locCore, const Asset<MemoryItemSettings>& item, bool isOpened, OnSelect onSelect) {
  _locCore = locCore;
  _item = item;
  _onSelect = std::move(onSelect);
  // Exactly one of the three objects is active: _empty without an item, _filled for an opened
  // memory, _closed for one still locked. A locked memory keeps its button visible, but it can't
  // be pressed.
  _empty->SetActive(!item);
  _filled->SetActive(item && isOpened);
  _closed->SetActive(item && !isOpened);
  _button->Owner().SetActive(!_empty->IsActive());
  _button->SetInteractable(isOpened);
  if (!item) return;
  _icon->SetSprite(item->Icon());
  // The label stays subscribed to the localized name until Clear ends it, so a slot must be
  // cleared before it is filled again.
  _locCore->Subscribe(_nameField, item->Name());
}

void MemoryUIItem::Clear() {
  // There is no LocCore before the first Fill. An empty place has one but subscribed nothing, so
  // Unsubscribe is also called for a label without a subscription.
  if (_locCore) _locCore->Unsubscribe(_nameField);
  _item = nullptr;
  _onSelect = nullptr;
}

void MemoryUIItem::OnCreated() {
  _button->AddListener(this, [this] { _onSelect(this); });
}

void MemoryUIItem::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_nameField", _nameField);
  fields("_button", _button);
  fields("_filled", _filled);
  fields("_closed", _closed);
  fields("_empty", _empty);
}

}  // namespace lk
