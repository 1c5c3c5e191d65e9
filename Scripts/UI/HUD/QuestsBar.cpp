#include "Scripts/UI/HUD/QuestsBar.h"

#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

void QuestsBar::Enable() {
  HudWidget::Enable();
  _expandButton->AddListener(this, &QuestsBar::ToggleCollapsed);
  MessageSystem<UpdateJournalMessage>::AddListener(this);
  // The rows are worded once, so a new language needs them worded again.
  _settings = Core()->Origin()->Settings();
  _settings->OnLocChangedEvent.Add(this, &QuestsBar::Rebuild);
  Rebuild();
}

void QuestsBar::Disable() {
  HudWidget::Disable();
  _expandButton->RemoveListener(this, &QuestsBar::ToggleCollapsed);
  MessageSystem<UpdateJournalMessage>::RemoveListener(this);
  if (_settings) _settings->OnLocChangedEvent.Remove(this, &QuestsBar::Rebuild);
  _settings = nullptr;
}

void QuestsBar::Tick(float /*delta*/) {
  // A timer counts down, and may even run out, without a message.
  if (Core()->GetPart<StoryCore>()->Today() != _shownDay) Rebuild();
}

void QuestsBar::Rebuild() {
  const Ref<StoryCore> stories = Core()->GetPart<StoryCore>();
  _shownDay = stories->Today();
  _view.Clear();
  for (const auto& story : stories->Stories()) {
    if (story->Stage() == StoryStage::Active) _view.AddItem()->Fill(*LocShortcuts::LocCoreOf(Origin()), *story);
  }
  // The button only folds the list away: once every story is told, it would be a mark beside nothing.
  _expandButton->Owner().SetActive(_view.Count() > 0);
}

void QuestsBar::ToggleCollapsed() { _contentParent->Owner().SetActive(!_contentParent->Owner().IsActive()); }

void QuestsBar::Describe(Fields& fields) {
  fields("_origin", _origin);
  fields("_expandButton", _expandButton);
  fields("_contentParent", _contentParent);
}

}  // namespace lk
