/*
 * Opens the message panel from authored presets and describes the stored fields of a preset and of
 * the part that holds them. A caller gets the part through MainCoreExt, picks a preset and calls
 * ShowMessage, which fills the panel from its three texts.
 */
#include "Scripts/Cores/Messages/MessageCore.h"

#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {

void MessagePreset::ShowMessage(Ref<MainCore> core, Callback<void()> submit, Callback<void()> cancel) const {
  // The texts are copied because the preset is const and can be shown again, while the callbacks
  // are moved, since they serve this one opening.
  core->GetPart<UIRoot>()->Open<MessagePanel>({.MessageKey = _message,
                                               .OnSuccess = std::move(submit),
                                               .SuccessTextKey = _submitText,
                                               .OnClose = std::move(cancel),
                                               .CloseTextKey = _cancelText});
}

void MessagePreset::Describe(Fields& fields) {
  fields("_message", _message);
  fields("_submitText", _submitText);
  fields("_cancelText", _cancelText);
}

void MessageCore::Describe(Fields& fields) {
  // This field comes from a base class; the others are declared in MessageCore itself.
  fields("_isLocalizationUnpack", _isLocalizationUnpack);
  fields("_quit", _quit);
  fields("_age", _age);
  fields("_analytics", _analytics);
  fields("_toMainMenu", _toMainMenu);
  fields("_newGamePlus", _newGamePlus);
  fields("_journeyExitEnd", _journeyExitEnd);
  fields("_journeyExitBeforeEnd", _journeyExitBeforeEnd);
  fields("_journeyExitDie", _journeyExitDie);
  fields("_useCamp", _useCamp);
  fields("_fightBeginsAgain", _fightBeginsAgain);
  fields("_remember", _remember);
  fields("_rememberReactions", _rememberReactions);
  fields("_changeReputationGood", _changeReputationGood);
  fields("_changeReputationBad", _changeReputationBad);
  fields("_newProjects", _newProjects);
}

// Inside this function the plain name MessageCore finds the function, so the class needs its lk::
// prefix.
Ref<MessageCore> MainCoreExt::MessageCore(Ref<MainCore> core) { return core->GetPart<lk::MessageCore>(); }

}  // namespace lk
