/*
 * Runs a timed game in which a dealt row of arrows has to be entered in order. Deal sets up a
 * round and leaves its timer stopped until the tutorial callback resets it. Tick then counts down
 * the delay and the time and passes the keys to CheckInput, which the touch field calls too.
 * _currentIndex is the number of arrows hit so far. A full row ends in Finish, and so does a
 * time-out if there is a FailCallback; otherwise a new row is dealt.
 */
#include "Scripts/UI/Magic/MagicPanel.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Magic/TouchInputField.h"

namespace lk {

void MagicPanel::OnAwoken() {
  using enum KeyDirection;
  _randomItem = CustomRandom<KeyDirection>({{1, Up}, {1, Right}, {1, Down}, {1, Left}});
  _items = {_content, _itemOrigin};
  _touchInput->Init(Bind(this, &MagicPanel::CheckInput));
}

void MagicPanel::OnActivated() {
  AudioCoreExtension::PlayLoopClipOnSource(_audioClip, Origin(), MusicSource::SpecialLayer0);
  Deal();
}

void MagicPanel::OnDeactivated() {
  AudioCoreExtension::SwitchSource(Origin(), MusicSource::Regular);
  _items.Clear();
}

const MagicPanel::DifficultyItem& MagicPanel::FindDifficulty() const {
  const auto found = std::ranges::find(_difficultyItems, Data()->Difficulty, &DifficultyItem::Difficulty);
  // A difficulty that is not listed gets the last entry. Describe requires at least one, which
  // back() depends on.
  return found == _difficultyItems.end() ? _difficultyItems.back() : *found;
}

void MagicPanel::Deal() {
  const DifficultyItem& difficulty = FindDifficulty();
  _items.Clear();
  _imgTimer = FloatLerpTimer(_defaultWidth, _maxWidth, difficulty.Duration);
  _timer = Timer(difficulty.Duration);
  // Tick returns early on a done timer, so the round stands still until the callback below calls
  // Reset.
  _timer.SetAsDone();
  for (int i = 0; i < difficulty.ArrowCount; ++i) _items.AddItem()->Fill(_randomItem.GetRandom(_random));
  _currentIndex = 0;
  _delayLeft = _delay;
  _successLeft = 0;
  UpdateBar();
  Core()->GetPart<TutorialCore>()->ShowMiniGamesTutorial(
      "MagicPanel", Tutorial()->ToPanelData(Bind(this, [this] { _timer.Reset(); })));
}

void MagicPanel::Tick(float delta) {
  if (_successLeft > 0) {
    _successLeft -= delta;
    // With a hold of 0.5 and ticks of 0.2, the rest goes 0.3, 0.1, -0.1, and the panel closes on
    // the third tick.
    if (_successLeft <= 0) Finish(Data()->CompleteCallback);
    return;
  }
  if (_timer.IsDone()) return;
  if (_delayLeft > 0) {
    _delayLeft -= delta;
    // The tick that uses up the delay ends here as well, so the timer starts on the next one.
    return;
  }
  _timer.Update(delta);
  _imgTimer.Update(delta);
  UpdateBar();
  if (_timer.IsDone()) {
    TimeOut();
  } else {
    CheckInput(ReadKeys());
  }
}

void MagicPanel::UpdateBar() { _sliderImage->Rectangle().SetSize(Axis::Horizontal, _imgTimer.Value()); }

std::optional<KeyDirection> MagicPanel::ReadKeys() const {
  for (const InputPair& input : _inputs) {
    // The first match in the order of _inputs wins, so two keys pressed in one frame count as one.
    if (InputCoreShortcuts::IsPressedThisFrame(input._inputKey, Origin())) return input._direction;
  }
  return std::nullopt;
}

void MagicPanel::CheckInput(std::optional<KeyDirection> direction) {
  // A swipe may end while the panel fades out, when the outcome has been reported already.
  if (!direction || !IsActive() || _currentIndex == _items.Count()) return;
  const bool isHit = direction == _items[_currentIndex]->Direction();
  AudioCoreExtension::PlayOneShot(isHit ? _hitSound : _missSound, Origin());
  // A miss loses all progress, and the wrong key is not tried as a new first arrow. In the row Up,
  // Left, Down with index 1, Left gives 2 and lights two arrows, while Up gives 0 and lights none.
  _currentIndex = isHit ? _currentIndex + 1 : 0;
  for (int i = 0; i < _items.Count(); ++i) _items[i]->SetSuccess(i < _currentIndex);
  if (!isHit) ShowMiss();
  if (_currentIndex < _items.Count()) return;
  _timer.SetAsDone();
  _successLeft = _successHold;
  // Tick finishes a won round only while _successLeft is above 0, so a hold of 0 has to finish
  // here.
  if (_successLeft <= 0) Finish(Data()->CompleteCallback);
}

void MagicPanel::ShowMiss() {
  for (const Ref<ArrowItem>& arrow : _items.Items()) arrow->ShowMiss(_missDuration);
  Tweens::PunchScale(_content->Owner(), {0.08F, 0.08F}, _missDuration / 2);
}

void MagicPanel::TimeOut() {
  AudioCoreExtension::PlayOneShot(_missSound, Origin());
  if (Data()->FailCallback) {
    Finish(Data()->FailCallback);
  } else {
    Deal();
    // Has to follow Deal, whose Fill ends the miss tween and turns the arrows white.
    ShowMiss();
  }
}

// The outcome is taken by value, so it does not depend on the panel's data once Close has run.
void MagicPanel::Finish(Callback<void()> outcome) {
  Close();
  outcome();
}

void MagicPanel::DifficultyItem::Describe(Fields& fields) {
  fields("Difficulty", Difficulty);
  fields("ArrowCount", ArrowCount);
  fields("Duration", Duration);
  fields.Require(ArrowCount > 0 && Duration > 0, "ArrowCount and Duration must be above 0");
}

void MagicPanel::InputPair::Describe(Fields& fields) {
  fields("_direction", _direction);
  fields("_inputKey", _inputKey);
}

void MagicPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_content", _content);
  fields("_itemOrigin", _itemOrigin);
  fields("_delay", _delay);
  fields("_touchInput", _touchInput);
  fields("_audioClip", _audioClip);
  fields("_hitSound", _hitSound);
  fields("_missSound", _missSound);
  fields("_sliderImage", _sliderImage);
  fields("_defaultWidth", _defaultWidth);
  fields("_maxWidth", _maxWidth);
  fields("_missDuration", _missDuration);
  fields("_successHold", _successHold);
  fields("_difficultyItems", _difficultyItems);
  fields("_inputs", _inputs);
  fields.Require(!_difficultyItems.empty() && Tutorial(), "MagicPanel needs _difficultyItems and a Tutorial");
}

}  // namespace lk
