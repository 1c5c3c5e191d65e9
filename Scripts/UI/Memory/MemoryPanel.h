#pragma once

#include <vector>

#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Memory/MemorySlots.h"
#include "Scripts/UI/Widgets/ToggleTabs.h"

namespace lk {

class CharacterSettings;
class DecorationButton;
class InputItem;
class MemoryCore;
class MemoryItemSettings;
class Toggle;
class UIRect;

/// The gallery: pages of characters, then pages of the chosen one's memories. While a memory is replayed, the gallery
/// and the main menu stay open but hidden.
class MemoryPanel final : public PanelWithoutData {
 public:
  bool IsCloseByEscape() const override { return PanelBase::IsCloseByEscape() && !_isAwaitScene; }
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override { ClearSlots(); }
  void ClearSlots();
  void ShowPage(int page);
  void ShowCharacters(int page);
  void ShowMemories(int page);
  void OfferPagesFor(size_t count);
  void OnCharacterSelect(Asset<CharacterSettings> character);
  void OnMemorySelect(Ref<MemoryUIItem> slot);
  void OnBack();
  Task<> Replay(Asset<MemoryItemSettings> memory);
  Task<> WaitForScene();
  void SetMenusVisible(bool isVisible);

  Asset<InputItem> _cancelSceneInput;
  Template<MemoryUIItem> _itemOrigin;
  Template<MemoryCharacterItem> _characterOrigin;
  Ref<UIRect> _itemsParent;
  Ref<DecorationButton> _backButton;
  int _slotCountInPage = 8;
  std::vector<Ref<Toggle>> _pageToggles;

  /// Empty while the characters are shown.
  Asset<CharacterSettings> _selectedCharacter;
  int _characterPage = 0;
  ToggleTabs _pages;
  Ref<MemoryCore> _memoryCore;
  bool _isAwaitScene = false;
  PoolableItemView<MemoryUIItem> _itemsView;
  PoolableItemView<MemoryCharacterItem> _charactersView;
};

}  // namespace lk
