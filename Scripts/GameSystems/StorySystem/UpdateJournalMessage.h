#pragma once

#include "Scripts/Framework/Messages/MessageSystem.h"

namespace lk {

/// Some story or task has changed its stage.
class UpdateJournalMessage final : public IGlobalMessage {
 public:
  static void Send() { MessageSystem<UpdateJournalMessage>::SendMessage(*Pool<UpdateJournalMessage>::Get()); }

  void Clean() override {}
};

}  // namespace lk
