#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/MiniGames/DoneScreen.h"

namespace lk {

template <class TLevel>
struct LevelPanelData : APanelData {
  Asset<TLevel> Level;
  Callback<void()> CompleteCallback;
  /// May be empty. What counts as a failure is up to each game.
  Callback<void()> FailCallback;
};

/// What the puzzle panels share: their music, and an end screen whose click closes the panel and reports success.
template <class TLevel>
class ALevelPanel : public PanelWithData<LevelPanelData<TLevel>> {
 public:
  using PData = LevelPanelData<TLevel>;

  bool IsComplete() const { return _isComplete; }

  void Describe(Fields& fields) override {
    PanelBase::Describe(fields);
    fields("_doneScreen", _doneScreen);
    fields("_giveUpButton", _giveUpButton);
    fields("_music", _music);
    fields("_endSound", _endSound);
  }

 protected:
  virtual void BuildLevel() = 0;
  /// Also runs when there is nothing to clear.
  virtual void ClearLevel() = 0;

  void OnActivated() final {
    ClearLevel();
    _isComplete = false;
    _doneScreen->Hide();
    // A caller that cannot hear of a failure must not be left waiting.
    if (_giveUpButton) _giveUpButton->SetActive(static_cast<bool>(this->Data()->FailCallback));
    AudioCoreExtension::PlayLoopClipOnSource(_music, this->Origin(), MusicSource::SpecialLayer1);
    BuildLevel();
  }

  void OnDeactivated() override {
    ClearLevel();
    AudioCoreExtension::SwitchSource(this->Origin(), MusicSource::Regular);
  }

  void Complete() {
    if (std::exchange(_isComplete, true)) return;
    PlaySound(_endSound);
    ShowEndScreen([this] { CloseAndReport(this->Data()->CompleteCallback); });
  }

  void ShowEndScreen(Callback<void()> onClick) { _doneScreen->Show(std::move(onClick)); }

  void CloseAndReport(Callback<void()> outcome) {
    this->Close();
    outcome();
  }

  void PlaySound(const Asset<AudioClip>& clip) const { AudioCoreExtension::PlayOneShot(clip, this->Origin()); }

 private:
  Ref<DoneScreen> _doneScreen;
  Ref<SceneObject> _giveUpButton;
  Asset<AudioClip> _music;
  Asset<AudioClip> _endSound;

  bool _isComplete = false;
};

}  // namespace lk
