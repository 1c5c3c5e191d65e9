#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Scripts/Framework/UI/APanelData.h"

namespace lk {

class Sprite;

struct TutorialPage {
  void Describe(Fields& fields);

  /// A text key.
  std::string Text;
  Asset<Sprite> Picture;
};

struct TutorialPanelData : APanelData {
  /// What the game remembers the tutorial by.
  std::string Key;
  std::vector<TutorialPage> Pages;
  Callback<void()> OnClose;
};

/// An authored tutorial of several pages.
class TutorialData {
 public:
  TutorialPanelData ToPanelData(Callback<void()> onCancel = {}) const {
    return {.Key = _key, .Pages = _pages, .OnClose = std::move(onCancel)};
  }

  void Describe(Fields& fields);

 private:
  std::string _key;
  std::vector<TutorialPage> _pages;
};

}  // namespace lk
