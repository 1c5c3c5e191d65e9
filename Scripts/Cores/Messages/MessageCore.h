#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// An authored question for the message panel.
class MessagePreset {
 public:
  /// Returns at once; the answer comes through the callbacks, either of which may be empty.
  void ShowMessage(Ref<MainCore> core, Callback<void()> submit, Callback<void()> cancel = {}) const;
  void Describe(Fields& fields);

 private:
  std::string _message;
  std::string _submitText;
  /// Without one the panel has no cancel button.
  std::string _cancelText;
};

/// The game's standard questions, and the text keys of its standard notices.
class MessageCore final : public AMonoPart<MainCore>, public ILocalizePacked {
 public:
  const MessagePreset& Quit() const { return _quit; }
  const MessagePreset& Age() const { return _age; }
  const MessagePreset& Analytics() const { return _analytics; }
  const MessagePreset& ToMainMenu() const { return _toMainMenu; }
  const MessagePreset& NewGamePlus() const { return _newGamePlus; }
  const MessagePreset& JourneyExitEnd() const { return _journeyExitEnd; }
  const MessagePreset& JourneyExitBeforeEnd() const { return _journeyExitBeforeEnd; }
  const MessagePreset& JourneyExitDie() const { return _journeyExitDie; }
  const MessagePreset& UseCamp() const { return _useCamp; }
  /// Told when a load begins a fight again from its start.
  const MessagePreset& FightBeginsAgain() const { return _fightBeginsAgain; }

  /// Its text has "{0}" for the character's name.
  const std::string& RememberText() const { return _remember; }
  const std::string& RememberReactionKey() const { return _rememberReactions; }
  const std::string& ChangeReputationGoodKey() const { return _changeReputationGood; }
  const std::string& ChangeReputationBadKey() const { return _changeReputationBad; }
  const std::string& NewProjects() const { return _newProjects; }

  std::string_view LocalizationPackName() const override { return "ui.csv"; }
  std::string AssetGuid() const override { return "ui"; }
  void Describe(Fields& fields) override;

 private:
  MessagePreset _quit;
  MessagePreset _age;
  MessagePreset _analytics;
  MessagePreset _toMainMenu;
  MessagePreset _newGamePlus;
  MessagePreset _journeyExitEnd;
  MessagePreset _journeyExitBeforeEnd;
  MessagePreset _journeyExitDie;
  MessagePreset _useCamp;
  MessagePreset _fightBeginsAgain;
  std::string _remember;
  std::string _rememberReactions;
  std::string _changeReputationGood;
  std::string _changeReputationBad;
  std::string _newProjects;
};

namespace MainCoreExt {

Ref<lk::MessageCore> MessageCore(Ref<MainCore> core);

}  // namespace MainCoreExt

}  // namespace lk
