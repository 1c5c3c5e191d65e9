#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class MainCore;

/// Something that can be played: a dialog or an interactable scene. Each kind opens its own panel.
class GameSceneSettings : public LocalizableSO {
 public:
  virtual void PlayScene(MainCore& core) const = 0;
};

}  // namespace lk
