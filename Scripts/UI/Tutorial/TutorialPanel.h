#pragma once

#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

class Image;
class Label;

/// Shows a tutorial page by page. OnClose runs after the hide, however the panel was closed.
class TutorialPanel final : public PanelWithData<TutorialPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override { ShowPage(0); }
  void OnDeactivated() override;

  void OnForward() { ShowPage(_page + 1); }
  void OnBack() { ShowPage(_page - 1); }
  void ShowPage(int page);

  Ref<Image> _tutorialImage;
  Ref<Label> _tutorialText;
  Ref<DecorationButton> _back;
  Ref<DecorationButton> _forward;
  Ref<DecorationButton> _close;
  int _page = 0;
};

}  // namespace lk
