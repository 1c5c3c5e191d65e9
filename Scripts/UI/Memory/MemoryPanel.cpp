/*
 * Runs a gallery of two levels on one parent and one row of page toggles, with _selectedCharacter
 * deciding which level a page shows. A change of level sets that field first and then selects a
 * page, which leads to ShowPage: it returns the old slots and fills new ones. Choosing a memory
 * starts Replay, which hides the menus, plays the scene and brings the menus back when no scene is
 * running.
 */
#include "Scripts/UI/Memory/MemoryPanel.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Memory/MemoryItemSettings.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/InteractableScenes/GameScenes.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"

namespace lk {

namespace {

/// The item in a slot of a page, or an empty one past the end.
template <class T>
T ItemAt(const std::vector<T>& items, int index) {
  return index < std::ssize(items) ? items[index] : T();
}

}  // namespace

void MemoryPanel::OnAwoken() {
  _itemsView = {_itemsParent, _itemOrigin};
  _charactersView = {_itemsParent, _characterOrigin};
  _pages.Bind(_pageToggles, Bind(this, &MemoryPanel::ShowPage));
  _backButton->AddListener(this, &MemoryPanel::OnBack);
}

void MemoryPanel::OnActivated() {
  _memoryCore = Origin()->GetPartUpwards<MemoryCore>();
  // Reset before the selection below, because ShowPage reads it to choose the level.
  _selectedCharacter = nullptr;
  _pages.Select(0);
}

void MemoryPanel::ClearSlots() {
  _itemsView.Clear();
  _charactersView.Clear();
}

void MemoryPanel::ShowPage(int page) {
  ClearSlots();
  _selectedCharacter ? ShowMemories(page) : ShowCharacters(page);
}

void MemoryPanel::ShowCharacters(int page) {
  // Remembered so that OnBack can return from the memories to the page the character was chosen
  // on.
  _characterPage = page;
  for (int slot = 0; slot < _slotCountInPage; ++slot) {
    // With 8 slots, page 1 covers indexes 8 to 15. Slots past the end of the list are still added,
    // as empty places, so that the page keeps its full number.
    const auto character = ItemAt(_memoryCore->MemoryItems(), page * _slotCountInPage + slot).Character;
    // The character is tested first, since an empty place has none to ask.
    const bool isOpened =
        character && (character->IsNameAlwaysKnow() || _memoryCore->IsCharacterOpen(character.Guid()));
    _charactersView.AddItem()->Fill(*LocShortcuts::LocCoreOf(Origin()), isOpened, character,
                                    Bind(this, &MemoryPanel::OnCharacterSelect));
  }
  OfferPagesFor(_memoryCore->MemoryItems().size());
}

void MemoryPanel::ShowMemories(int page) {
  // The result is used without a check, which holds because the selected character came from a
  // slot filled from this same list.
  const auto& memories =
      std::ranges::find(_memoryCore->MemoryItems(), _selectedCharacter, &CharacterMemory::Character)->Items;
  for (int slot = 0; slot < _slotCountInPage; ++slot) {
    const auto memory = ItemAt(memories, page * _slotCountInPage + slot);
    _itemsView.AddItem()->Fill(LocShortcuts::LocCoreOf(Origin()), memory, _memoryCore->IsMemoryOpen(memory.Guid()),
                               Bind(this, &MemoryPanel::OnMemorySelect));
  }
  OfferPagesFor(memories.size());
}

void MemoryPanel::OfferPagesFor(size_t count) {
  for (size_t page = 0; page < _pageToggles.size(); ++page)
    _pageToggles[page]->SetInteractable(page * _slotCountInPage < count);
}

void MemoryPanel::OnCharacterSelect(Asset<CharacterSettings> character) {
  _selectedCharacter = std::move(character);
  // This relies on Select calling ShowPage even if page 0 is already the current one, as it is
  // when the character was chosen there.
  _pages.Select(0);
}

void MemoryPanel::OnMemorySelect(Ref<MemoryUIItem> slot) {
  // One replay at a time: the flag stays up until the scene has ended.
  if (!_isAwaitScene) Replay(slot->Item()).Forget();
}

void MemoryPanel::OnBack() {
  // From the characters, back closes the gallery; from the memories, it goes up one level.
  if (!_selectedCharacter) return Close();
  _selectedCharacter = nullptr;
  _pages.Select(_characterPage);
  _backButton->Deselect();
}

Task<> MemoryPanel::Replay(Asset<MemoryItemSettings> memory) {
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(Origin());
  // Raised before the first wait, so that neither a second choice nor Escape can interfere during
  // the fade.
  _isAwaitScene = true;
  Selectable::SetCurrent({});
  UpdateCore::ChangeGameState(GameState::Loading);
  co_await fader->Open();
  // The menus disappear after the fader has opened and before it closes, so the switch happens
  // behind it.
  SetMenusVisible(false);
  Log::Guarded(this, [&] { memory->Play(*Origin()->Origin()); });
  co_await fader->Close();
  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  co_await WaitForScene();
  // Lowered only after the wait, when choosing a memory and closing by Escape become possible
  // again.
  _isAwaitScene = false;
  SetMenusVisible(true);
}

Task<> MemoryPanel::WaitForScene() {
  const Ref<UIRoot> ui = Origin();
  do {
    // The frame is awaited before the check, so the loop lasts at least one frame, even if no
    // scene has started. The token ties the wait to the panel's life.
    co_await NextFrame(DestroyToken());
    if (InputCoreShortcuts::IsPressedThisFrame(_cancelSceneInput, ui)) {
      InputCoreShortcuts::Use(_cancelSceneInput, ui);
      // Closing these panels doesn't leave the loop by itself; it runs on until no scene is
      // reported as playing.
      ui->Close<DialogPanel>();
      ui->Close<InteractableScenePanel>();
    }
  } while (GameScenes::IsAnyPlaying(*ui));
}

void MemoryPanel::SetMenusVisible(bool isVisible) {
  // Hiding instead of closing keeps the chosen character and the page, which OnActivated would
  // reset.
  SetVisible(isVisible);
  Origin()->SetVisible<MainMenuPanel>(isVisible);
}

void MemoryPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_cancelSceneInput", _cancelSceneInput);
  fields("_itemOrigin", _itemOrigin);
  fields("_characterOrigin", _characterOrigin);
  fields("_itemsParent", _itemsParent);
  fields("_backButton", _backButton);
  fields("_slotCountInPage", _slotCountInPage);
  fields("_pageToggles", _pageToggles);
}

}  // namespace lk
