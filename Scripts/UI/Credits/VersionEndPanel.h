#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class Label;

struct VersionEndPanelData : APanelData {
  std::string LocKey;
};

/// The screen at the end of the story. Its buttons are locked for a moment, against the click that ended the last line.
class VersionEndPanel final : public PanelWithData<VersionEndPanelData> {
 public:
  using PData = VersionEndPanelData;

  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;

  Task<> LockButtons(CancellationToken token);

  float _delay = 0.5F;
  Ref<Label> _versionText;
  std::vector<Ref<DecorationButton>> _buttons;
  CancellationSource _lock{*this};
};

/// Opens the end-of-content screen.
class ShowVersionEnd final : public virtual IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  std::string _panelText;
};

}  // namespace lk
