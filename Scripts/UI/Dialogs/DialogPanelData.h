#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/UI/Dialogs/AGameScenePanelData.h"

namespace lk {

class CharacterSettings;
class DialogLayer;
struct DialogSaveState;
class DialogSettings;
class Sprite;

struct DialogPanelData : AGameScenePanelData {
  /// Set when a save reopens the panel, until the panel is back where it was.
  std::shared_ptr<DialogSaveState> SaveState;
  /// The dialog to play. While it is empty, a dialog that ends returns to the menu.
  Asset<DialogSettings> DirectionDialog;
  Asset<DialogLayer> CurrentLayer;
  /// Who remembers the dialogs spoken from this panel.
  Asset<CharacterSettings> DialogCharacter;
};

}  // namespace lk
