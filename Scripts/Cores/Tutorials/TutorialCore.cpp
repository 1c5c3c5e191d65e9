/*
 * Opens tutorial panels and keeps the marks of those already shown, which are saved and loaded
 * with the game. The two once-per-game calls check and set a mark before they reach Open; a
 * request goes there without touching the marks.
 */
#include "Scripts/Cores/Tutorials/TutorialCore.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"

namespace lk {

void TutorialCore::SaveData::Describe(Fields& fields) {
  fields("MiniGames", MiniGames);
  fields("DoneTutors", DoneTutors);
}

void TutorialCore::ShowTutor(const TutorialPanelData& data) {
  const bool canShow = !_disableTutorials && !data.Key.empty() && Origin()->IsEnabled() &&
                       !GameCoreShortcuts::UIRoot(Origin())->IsOpened<TutorialPanel>();
  // The key is added only once the other conditions hold, so a tutorial turned down because a
  // panel is open stays unmarked and can appear later. Add fails for a key already there.
  if (canShow && _data.DoneTutors.Add(data.Key)) return Open(data);
  data.OnClose();
}

void TutorialCore::ShowMiniGamesTutorial(const std::string& key, const TutorialPanelData& data) {
  // The key's presence is what counts; the bool stored with it is not looked at.
  const bool isNew = !_disableTutorials && !_data.MiniGames.Contains(key);
  if (isNew) _data.MiniGames.Add(key, true);
  if (isNew && Origin()->IsEnabled()) return Open(data);
  data.OnClose();
}

void TutorialCore::ShowTutorByRequest(const TutorialPanelData& data) {
  if (!_disableTutorials) Open(data);
}

void TutorialCore::Open(const TutorialPanelData& data) {
  // Without pages there is no panel to close, so OnClose runs here.
  data.Pages.empty() ? data.OnClose() : GameCoreShortcuts::UIRoot(Origin())->Open<TutorialPanel>(data);
}

Node TutorialCore::GetDataObject() { return Serializer::ToNode(_data); }

Task<> TutorialCore::LoadData(Bytes data) {
  // Replaces the marks instead of adding to them, so none carry over from a game loaded earlier.
  _data = SaveUtility::DeserializeOrWarn<SaveData>(data);
  return {};
}

void TutorialShortcut::ShowTutor(Ref<const IOrigin> origin, const TutorialPanelData& data) {
  // The origin must lie under a GameCore that has a TutorialCore.
  origin->GetPartUpwards<GameCore>()->GetPart<TutorialCore>()->ShowTutor(data);
}

void TutorialShortcut::ShowTutorByRequest(Ref<const IOrigin> origin, const TutorialPanelData& data) {
  origin->GetPartUpwards<GameCore>()->GetPart<TutorialCore>()->ShowTutorByRequest(data);
}

}  // namespace lk
