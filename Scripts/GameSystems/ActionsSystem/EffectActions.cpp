/*
 * Hands each effect on to the part of the game that carries it out, and keeps no state between
 * calls.
 */
#include "Scripts/GameSystems/ActionsSystem/EffectActions.h"

#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"

namespace lk {

// Goes through TutorialCore, while ShowTutorial below opens the panel itself. That is why this one
// shows once in a game and the other every time.
void ShowTutor::Invoke(GameCore& core) { core.GetPart<TutorialCore>()->ShowTutor(_data.ToPanelData()); }

void ShowTutorial::Invoke(GameCore& core) {
  GameCoreShortcuts::UIRoot(core)->Open<TutorialPanel>(_tutorial.ToPanelData());
}

void System::SwitchMusicSource::Invoke(GameCore& core) { AudioCoreExtension::SwitchSource(core, _musicSource); }

void DoShakeCamera::Invoke(GameCore& core) { GameCoreShortcuts::Camera(core)->Shake(_distance, _duration); }

void DoShakeCamera::Describe(Fields& fields) {
  fields("_distance", _distance);
  fields("_duration", _duration);
}

}  // namespace lk
