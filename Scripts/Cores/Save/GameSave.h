#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Bytes.h"
#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Scripts/Cores/Save/ISpecialWordContainer.h"
#include "Scripts/Cores/Save/UIPart.h"
#include "Scripts/Framework/Tags/ScriptableTagContainer.h"
#include "Scripts/UI/History/HistoryManager.h"

namespace lk {

class GameCore;
class GamePreset;
class IPanelSaveState;
struct PresetStory;
class ISavable;

/// The record of one game, shared-owned. Play changes its tags, resources, words and history directly; the session's
/// parts keep their own state and hand it over at each SaveGame.
class GameSave final : public ISpecialWordContainer {
 public:
  GameSave() = default;
  /// Throws when the preset lists a character, a story or a special word twice.
  explicit GameSave(const GamePreset& preset);

  /// Refreshes the record from the running session. It writes no file.
  GameSave& SaveGame(GameCore& core);
  /// Brings the session to the recorded state. The first step that fails ends it.
  Task<> LoadGame(Ref<GameCore> core);

  ScriptableTagContainer& Tags() { return _tags; }
  ResourcesContainer& Resources() { return _resources; }
  HistoryManager& GetHistoryManager() { return _historyManager; }

  /// Seconds played, as of the last UpdateTime.
  float GameTime() const { return _gameTime; }
  void UpdateTime();
  const std::string& SaveDate() const { return _saveDate; }
  int SaveVersion() const { return _saveVersion; }

  void AddSpecialWord(std::string key, std::string value) { _specialWords.Set(std::move(key), std::move(value)); }
  std::string GetSpecialWord(std::string_view key) const override {
    return _specialWords.ValueOr(key, std::string(key));
  }
  /// Whether the player has given the word, which may read like any key, its own included.
  bool HasSpecialWord(std::string_view key) const { return _specialWords.Contains(key); }

  /// Writes a story into the stored record, in place of any state it had. A running session does not see it.
  void AddQuestInState(const PresetStory& preset);

  bool IsUIPartOpened(UIPart part) const { return HasFlag(_openedPart, part); }
  void OpenUIPart(UIPart part) { _openedPart |= part; }

  void Describe(Fields& fields) override;

 private:
  /// A coroutine, so that a part which throws at once does not keep the others from starting.
  Task<> LoadPart(Ref<ISavable> part);

  float _gameTime = 0;
  ScriptableTagContainer _tags;
  ResourcesContainer _resources;
  /// Each part's own record in the binary form, so that a damaged one does not make the whole save unreadable.
  OrderedMap<std::string, Bytes> _partsData;
  OrderedMap<std::string, std::string> _specialWords;
  std::vector<std::shared_ptr<IPanelSaveState>> _pageStates;
  std::string _activeLocation;
  std::string _saveDate;
  UIPart _openedPart = UIPart::None;
  HistoryManager _historyManager;
  std::string _gameVersion;
  int _saveVersion = 0;

  /// The clock at the last update of the play time.
  double _sessionTime = 0;
};

}  // namespace lk
