#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/OrderedSet.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

class GameCore;

/// Decides whether a tutorial is shown, and remembers in the save which ones were.
class TutorialCore final : public AMonoPart<GameCore>, public ISavable {
 public:
  static constexpr const char* kCoreGuid = "TutorialCore";

  struct SaveData {
    void Describe(Fields& fields);

    OrderedMap<std::string, bool> MiniGames;
    OrderedSet<std::string> DoneTutors;
  };

  /// These two show a tutorial once per game. When it is not shown, its OnClose runs at once.
  void ShowTutor(const TutorialPanelData& data);
  void ShowMiniGamesTutorial(const std::string& key, const TutorialPanelData& data);
  /// Shows it whether or not it was seen before.
  void ShowTutorByRequest(const TutorialPanelData& data);

  std::string Guid() const override { return kCoreGuid; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;
  void Describe(Fields& fields) override { fields("_disableTutorials", _disableTutorials); }

 private:
  void Open(const TutorialPanelData& data);

  bool _disableTutorials = false;
  SaveData _data;
};

/// The session's TutorialCore, reached from any origin of the application.
namespace TutorialShortcut {

void ShowTutor(Ref<const IOrigin> origin, const TutorialPanelData& data);
void ShowTutorByRequest(Ref<const IOrigin> origin, const TutorialPanelData& data);

}  // namespace TutorialShortcut

}  // namespace lk
