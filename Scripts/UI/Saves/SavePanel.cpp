/*
 * Shows saves in a fixed set of slots and carries out saving, loading and deleting. Selecting a
 * tab leads to ShowTab, which picks a list and passes it to FillSlots; that narrows it to one
 * page, finds a place for strays and gives each slot its pack and callbacks. Manual saves are
 * listed once at opening and kept in _baseSaves, while auto and quick saves are listed each time
 * their tab is shown.
 */
#include "Scripts/UI/Saves/SavePanel.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FileDialog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Saves/SaveSlot.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {

void SavePanel::OnAwoken() {
  std::vector<Ref<Toggle>> toggles = _pageToggles;
  // The order fixes the tab numbers ShowTab works with: with 3 pages, tabs 0 to 2 are pages, 3 is
  // the auto saves and 4 the quick saves.
  toggles.insert(toggles.end(), {_autoSaveToggle, _quickSaveToggle});
  _tabs.Bind(std::move(toggles), Bind(this, &SavePanel::ShowTab));
  _loadExternal->AddListener(this, [this] { OnLoadExternal(_fileDialog.Restart()).Forget(); });
}

void SavePanel::OnActivated() {
  const bool isLoading = Data()->Logic == SavePaneLogic::Load;
  LocShortcuts::SubscribeLoc(_header, isLoading ? _loadText : _saveText, Origin());
  _autoSaveToggle->Owner().SetActive(isLoading);
  _quickSaveToggle->Owner().SetActive(isLoading);
  _loadExternal->Owner().SetActive(isLoading);

  // Must come before a tab is selected, as ShowTab fills the manual pages from this list.
  _baseSaves = ListSaves(SaveType::GameSave);
  const int page = Origin()->Origin()->Settings()->LastSavePage();
  // The remembered page may not exist: with 3 pages, a stored 5 or -1 opens page 0.
  _tabs.Select(page >= 0 && page < std::ssize(_pageToggles) ? page : 0);
}

void SavePanel::OnDeactivated() {
  _fileDialog.Cancel();
  _pictures.Cancel();
  LocShortcuts::UnsubscribeLoc(_header, Origin());
  _baseSaves.clear();
  for (const auto& slot : _items) slot->SetEmpty();
  // Writes out the page that ShowTab remembered.
  Origin()->Origin()->SettingsCore()->SaveSettings();
}

void SavePanel::ShowTab(int tab) {
  const bool isPage = tab < std::ssize(_pageToggles);
  // Auto and quick saves have a single page, numbered 0, which the filter in FillSlots then looks
  // for.
  _activePage = isPage ? tab : 0;
  if (isPage) {
    Origin()->Origin()->Settings()->SetLastSavePage(tab);
    FillSlots(SaveType::GameSave, _baseSaves);
  } else {
    const SaveType type = tab == std::ssize(_pageToggles) ? SaveType::Auto : SaveType::Quick;
    FillSlots(type, ListSaves(type));
  }
}

void SavePanel::FillSlots(SaveType type, std::vector<GameSavePack> saves) {
  _saveType = type;
  // Works on the by-value copy, so _baseSaves keeps the other pages.
  std::erase_if(saves, [this](const GameSavePack& pack) { return pack.Page != _activePage; });
  FixIndex(saves);
  for (int index = 0; index < std::ssize(_items); ++index) {
    const auto found = std::ranges::find(saves, index, &GameSavePack::Index);
    const GameSavePack pack = found == saves.end() ? GameSavePack() : *found;
    const bool isOld = pack.Save && pack.Save->SaveVersion() < Origin()->Origin()->SaveVersion();
    // The callbacks carry the index and not the pack, so a click acts on what the slot holds by
    // then.
    _items[index]->Fill(pack, isOld, [this, index] { OnSelect(index); }, [this, index] { OnDelete(index); });
  }
  ShowPictures(_pictures.Restart()).Forget();
}

Task<> SavePanel::ShowPictures(CancellationToken token) {
  for (const Ref<SaveSlot>& slot : _items) {
    co_await NextFrame(token);
    if (slot) slot->ShowPicture();
  }
}

// A folder that cannot be listed may hold a save in any slot, so each asks before it is written over.
std::vector<GameSavePack> SavePanel::ListSaves(SaveType type) const {
  try {
    return SaveUtility::GetSaves(type);
  } catch (const FileError& error) {
    SaveUtility::TellUnreadableSave(error.what());
    std::vector<GameSavePack> unknown;
    // With 2 pages of 6 slots this makes 12 packs, each marked damaged so that its slot counts as
    // filled.
    const int pages = type == SaveType::GameSave ? std::ssize(_pageToggles) : 1;
    for (int page = 0; page < pages; ++page) {
      for (int index = 0; index < std::ssize(_items); ++index) {
        unknown.push_back({.Page = page,
                           .Index = index,
                           .Folder = SaveUtility::GenerateDirectoryPath(type, index, page),
                           .IsDamaged = true});
      }
    }
    return unknown;
  }
}

// A folder that is not named like a slot is shown in the first free one.
void SavePanel::FixIndex(std::vector<GameSavePack>& saves) const {
  // With saves at 0 and -1, slot 0 is taken and the stray moves to 1. Strays beyond the free slots
  // keep -1 and are not shown.
  for (int index = 0; index < std::ssize(_items); ++index) {
    const auto unplaced = std::ranges::find(saves, -1, &GameSavePack::Index);
    if (unplaced != saves.end() && std::ranges::count(saves, index, &GameSavePack::Index) == 0) unplaced->Index = index;
  }
}

void SavePanel::OnSelect(int index) {
  const SaveSlot& slot = *_items[index];
  // Saving into a free slot needs no question. When loading, a click on an empty, unreadable or
  // outdated slot does nothing.
  if (Data()->Logic == SavePaneLogic::Save) {
    slot.IsFilled() ? Ask(_rewriteKey, [this, index] { Save(index); }) : Save(index);
  } else if (slot.Save() && !slot.IsOldVersion()) {
    Core()->StartSession(slot.Save()).Forget();
  }
}

void SavePanel::OnDelete(int index) {
  Ask(_removeKey, [this, index] {
    // The folder is read from the slot, so SetEmpty, which drops the pack, comes last.
    Files::Remove(_items[index]->Folder());
    std::erase_if(_baseSaves, [&](const GameSavePack& pack) { return pack.Folder == _items[index]->Folder(); });
    _items[index]->SetEmpty();
  });
}

void SavePanel::Ask(const std::string& questionKey, Callback<void()> onSuccess) {
  Origin()->Open<MessagePanel>({.MessageKey = questionKey,
                                .OnSuccess = std::move(onSuccess),
                                .SuccessTextKey = "input_apply",
                                .CloseTextKey = "apply_cancel"});
}

void SavePanel::Save(int index) {
  Close();
  Origin()->Close<GameMenuPanel>();
  // The thumbnail is taken at the end of this frame, and should show the game rather than these panels fading out.
  Origin()->FinishHides();
  // Closing leaves _saveType and _activePage as they were, so they still name the chosen place.
  SaveUtility::SaveGame(Core()->GetGameSave()->SaveGame(*Core()), _saveType, index, _activePage);
}

Task<> SavePanel::OnLoadExternal(CancellationToken token) {
  const auto path = co_await FileDialog::Open({.Title = "Load", .ConfirmLabel = "Select", .Extension = ".gsv"}, token);
  // No session starts when the dialog yields no path or the file yields no save.
  if (auto save = path ? SaveUtility::LoadExternalSave(*path) : nullptr) Core()->StartSession(std::move(save)).Forget();
}

void SavePanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_autoSaveToggle", _autoSaveToggle);
  fields("_quickSaveToggle", _quickSaveToggle);
  fields("_loadExternal", _loadExternal);
  fields("_header", _header);
  fields("_loadText", _loadText);
  fields("_saveText", _saveText);
  fields("_items", _items);
  fields("_pageToggles", _pageToggles);
  fields("_rewriteKey", _rewriteKey);
  fields("_removeKey", _removeKey);
}

}  // namespace lk
