/*
 * Shows one save pack and turns mouse clicks into the two callbacks it was given. Fill leaves the
 * picture out; ShowPicture loads it later from the pack's folder. Emptying a slot goes through
 * Fill too, with the callbacks kept.
 */
#include "Scripts/UI/Saves/SaveSlot.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/PointerHandler.h"

namespace lk {

void SaveSlot::Fill(GameSavePack save, bool isOld, Callback<void()> onSelect, Callback<void()> onDel) {
  // Stored first, because Save() and IsFilled() below read from it.
  _pack = std::move(save);
  _onSelect = std::move(onSelect);
  _onDel = std::move(onDel);

  const bool isFilled = IsFilled();
  _picture.reset();
  _preview->SetSprite(nullptr);
  _preview->SetComponentEnabled(false);
  _gameTime->SetText(RichText::Escaped(Save() ? Save()->SaveDate() : _pack.DamagedDate));
  _oldVersion->SetActive(Save() && isOld);
  _damaged->SetActive(_pack.IsDamaged);
  _filled->SetActive(isFilled);
  _empty->SetActive(!isFilled);
}

void SaveSlot::ShowPicture() {
  if (!Save()) return;
  // The preview gets a bare pointer, so the slot itself keeps the picture alive.
  _picture = SaveUtility::GetSpriteByPath(_pack.Folder);
  _preview->SetSprite(_picture.get());
  _preview->SetComponentEnabled(_picture != nullptr);
}

// The marker object is the only record of isOld, so switching it elsewhere would change what
// SavePanel lets the player load.
bool SaveSlot::IsOldVersion() const { return _oldVersion->IsActive(); }

void SaveSlot::OnCreated() { _clickHandler->OnClickEvent.Add(this, &SaveSlot::OnClick); }

void SaveSlot::OnClick(const PointerEvent& event) {
  if (event.button == PointerButton::Left) _onSelect();
  if (event.button == PointerButton::Right && IsFilled()) _onDel();
}

void SaveSlot::Describe(Fields& fields) {
  fields("_filled", _filled);
  fields("_empty", _empty);
  fields("_oldVersion", _oldVersion);
  fields("_damaged", _damaged);
  fields("_preview", _preview);
  fields("_gameTime", _gameTime);
  fields("_clickHandler", _clickHandler);
}

}  // namespace lk
