#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class Label;

/// The main menu's line that says whether a newer version exists, once the remote check has answered.
class VersionsWidget final : public AMonoPart<UIRoot> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override { Check(_cancel.Restart()).Forget(); }
  void Disable() override;

  Task<> Check(CancellationToken token);

  Ref<SceneObject> _loadingSpinner;
  std::string _loadingText;
  std::string _hasNewVersion;
  std::string _newestVersion;
  Ref<Label> _textField;
  Ref<DecorationButton> _newVersionButton;
  CancellationSource _cancel{*this};
};

/// Shows what the remote configuration says about the new version.
class NewVersionPanel final : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;

  Ref<Label> _changesText;
};

}  // namespace lk
