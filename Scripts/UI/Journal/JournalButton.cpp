/*
 * Keeps the news mark on the journal button in step with the StoryCore. The mark is read afresh on
 * each enable, so news that came while the button was disabled and not listening still shows.
 */
#include "Scripts/UI/Journal/JournalButton.h"

#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/Messages/MessageSystem.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/UI/Journal/JournalPanel.h"

namespace lk {

void JournalButton::OnClick() {
  SetMarked(false);
  StoryCoreShortcuts::StoryCore(Core())->OnJournalRead();
  GameCoreShortcuts::UIRoot(Core())->Open<JournalPanel>();
}

void JournalButton::EnableInternal() {
  SetMarked(StoryCoreShortcuts::StoryCore(Core())->HasJournalNews());
  MessageSystem<UpdateJournalMessage>::AddListener(this);
}

void JournalButton::DisableInternal() { MessageSystem<UpdateJournalMessage>::RemoveListener(this); }

}  // namespace lk
