#pragma once

#include <string>
#include <vector>

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class CanvasGroup;
class DecorationButton;
class GameCore;
class UIRoot;

/// A page of the journal, which fills itself each time it is shown.
class ATab : public AMonoPart<UIRoot> {
 public:
  void Activate();
  void Deactivate();

  void Describe(Fields& fields) override;

 protected:
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
  Ref<GameCore> Core() const;
  std::string Loc(std::string_view key) const;

 private:
  void SetShown(bool isShown);

  Ref<CanvasGroup> _group;
};

/// The journal. It always opens on its first tab.
class JournalPanel final : public PanelWithoutData {
 public:
  struct JournalTab {
    void Describe(Fields& fields);

    Ref<DecorationButton> SelectedButton;
    Ref<ATab> Tab;
  };

  /// Null shows none.
  void ChangeTab(const JournalTab* tab);

  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override { ChangeTab(&_tabs.at(0)); }
  void OnDeactivated() override { ChangeTab(nullptr); }

  std::vector<JournalTab> _tabs;
  const JournalTab* _currentTab = nullptr;
};

}  // namespace lk
