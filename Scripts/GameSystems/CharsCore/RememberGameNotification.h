/*
 * Holds a character and a click action for one notification, and builds the text at each request
 * by putting the character's name into a localized format.
 */
#pragma once

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Messages/NotificationCore.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {

/// The notice that a character will remember something.
class RememberGameNotification final : public GameNotification {
 public:
  RememberGameNotification(Asset<CharacterSettings> character, Callback<void()> onClick)
      : _character(std::move(character)) {
    // The action is an inherited member, so it is assigned in the body; an initializer list can
    // name only direct bases and the class's own members.
    OnClickAction = std::move(onClick);
  }

  std::string GetText(GameCore& core) const override {
    const std::string& key = core.GetPartUpwards<MessageCore>()->RememberText();
    return FormatText(LocShortcuts::GetLoc(core, key), _character->GetName(core));
  }

 private:
  Asset<CharacterSettings> _character;
};

}  // namespace lk
