/*
 * Keeps a pooled list of quest rows in step with the journal. OnAwake() ties the list to its
 * parent and row template, so it has to run before the first Rebuild().
 */
#pragma once

#include "Scripts/GameSystems/StorySystem/UpdateJournalMessage.h"
#include "Scripts/UI/HUD/HudWidget.h"
#include "Scripts/UI/HUD/QuestWidget.h"

namespace lk {

class GameSettings;

/// Lists the active stories and their tasks on the HUD.
class QuestsBar final : public HudWidget, public IMessageHandler<UpdateJournalMessage> {
 public:
  // What the message carries is ignored, as any journal update leads to a full rebuild.
  void OnMessage(UpdateJournalMessage& /*message*/) override { Rebuild(); }

  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { _view = {_contentParent, _origin}; }
  void Enable() override;
  void Disable() override;

  void Rebuild();
  void ToggleCollapsed();

  Template<QuestWidget> _origin;
  Ref<DecorationButton> _expandButton;
  Ref<UIRect> _contentParent;
  PoolableItemView<QuestWidget> _view;
  Ref<GameSettings> _settings;
  int _shownDay = 0;
};

}  // namespace lk
