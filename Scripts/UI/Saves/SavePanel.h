#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Widgets/ToggleTabs.h"

namespace lk {

class Label;
class SaveSlot;

enum class SavePaneLogic { Save, Load };

struct SavePanelData : APanelData {
  SavePaneLogic Logic = SavePaneLogic::Save;
};

/// The save and load screen: pages of manual slots and, for loading, the auto and quick saves and a file from outside.
class SavePanel final : public PanelWithData<SavePanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  /// The pages come first, then the auto saves, then the quick saves.
  void ShowTab(int tab);
  std::vector<GameSavePack> ListSaves(SaveType type) const;
  void FillSlots(SaveType type, std::vector<GameSavePack> saves);
  void FixIndex(std::vector<GameSavePack>& saves) const;

  void OnSelect(int index);
  void OnDelete(int index);
  void Ask(const std::string& questionKey, Callback<void()> onSuccess);
  void Save(int index);
  Task<> OnLoadExternal(CancellationToken token);
  /// One picture a frame, so that opening the screen or turning a page never waits for them all.
  Task<> ShowPictures(CancellationToken token);

  Ref<Toggle> _autoSaveToggle;
  Ref<Toggle> _quickSaveToggle;
  Ref<DecorationButton> _loadExternal;
  Ref<Label> _header;
  std::string _loadText;
  std::string _saveText;
  std::vector<Ref<SaveSlot>> _items;
  std::vector<Ref<Toggle>> _pageToggles;
  std::string _rewriteKey;
  std::string _removeKey;

  ToggleTabs _tabs;
  SaveType _saveType = SaveType::GameSave;
  int _activePage = 0;
  std::vector<GameSavePack> _baseSaves;
  CancellationSource _fileDialog{*this};
  CancellationSource _pictures{*this};
};

}  // namespace lk
