#pragma once

#include "Scripts/Framework/Messages/IMessage.h"
#include "Scripts/GameSystems/StorySystem/UpdateJournalMessage.h"
#include "Scripts/UI/HUD/GUIButtonWithWarning.h"

namespace lk {

/// Opens the journal, and wears a mark from any news of a story until then.
class JournalButton final : public GUIButtonWithWarning, public IMessageHandler<UpdateJournalMessage> {
 public:
  void OnClick() override;
  void OnMessage(UpdateJournalMessage& /*message*/) override { SetMarked(true); }

 private:
  void EnableInternal() override;
  void DisableInternal() override;
};

}  // namespace lk
