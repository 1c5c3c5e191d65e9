#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Random.h"
#include "Scripts/Framework/Collections/CustomRandom.h"
#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Magic/ArrowItem.h"
#include "Scripts/UI/Magic/MagicDifficulty.h"

namespace lk {

class AudioClip;
class InputItem;
class TouchInputField;

struct MagicPanelData : APanelData {
  MagicDifficulty Difficulty = MagicDifficulty::VeryEasy;
  Callback<void()> CompleteCallback;
  /// Without one, running out of time deals a new row.
  Callback<void()> FailCallback;
};

/// The arrow game: repeat a row of directions with keys or swipes before the time is up.
class MagicPanel final : public PanelWithData<MagicPanelData> {
 public:
  PEnumerable<Ref<ArrowItem>> Items() const { return _items.Items(); }
  /// The next arrow to match.
  int CurrentIndex() const { return _currentIndex; }
  /// Keys count only while this holds; swipes always do.
  bool IsTimeRunning() const { return !_timer.IsDone() && _delayLeft <= 0; }
  /// While the matched row stays lit, before the panel closes.
  bool IsShowingWin() const { return _successLeft > 0; }

  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  struct DifficultyItem {
    void Describe(Fields& fields);

    MagicDifficulty Difficulty = MagicDifficulty::VeryEasy;
    int ArrowCount = 0;
    float Duration = 0;
  };

  struct InputPair {
    void Describe(Fields& fields);

    KeyDirection _direction = KeyDirection::Up;
    Asset<InputItem> _inputKey;
  };

  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;
  const DifficultyItem& FindDifficulty() const;
  void Deal();
  void UpdateBar();
  std::optional<KeyDirection> ReadKeys() const;
  void CheckInput(std::optional<KeyDirection> direction);
  void TimeOut();
  /// Every arrow flushes red and the row jolts: it starts over.
  void ShowMiss();
  void Finish(Callback<void()> outcome);

  Ref<UIRect> _content;
  Template<ArrowItem> _itemOrigin;
  float _delay = 0;
  Ref<TouchInputField> _touchInput;
  Asset<AudioClip> _audioClip;
  Asset<AudioClip> _hitSound;
  Asset<AudioClip> _missSound;
  Ref<Image> _sliderImage;
  float _defaultWidth = 0;
  float _maxWidth = 0;
  /// How long a missed row shows red.
  float _missDuration = 0.5F;
  /// How long a matched row stays lit before the panel closes, so that the win is seen.
  float _successHold = 0.5F;
  std::vector<DifficultyItem> _difficultyItems;
  std::vector<InputPair> _inputs;

  float _delayLeft = 0;
  float _successLeft = 0;
  Random _random;
  CustomRandom<KeyDirection> _randomItem;
  Timer _timer;
  FloatLerpTimer _imgTimer;
  PoolableItemView<ArrowItem> _items;
  int _currentIndex = 0;
};

}  // namespace lk
