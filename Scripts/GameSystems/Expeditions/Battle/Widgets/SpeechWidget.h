#pragma once

#include "Engine/Tweens/Tween.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CreatureView;
class SpriteRenderer;
class WorldLabel;

/// A creature's speech bubble. Its object is active only while it shows, and a click sends it away.
class SpeechWidget final : public AMonoPart<CreatureView>, public IPressHandler {
 public:
  Task<> PlayPhrase(std::string_view key, CancellationToken token);
  void Complete() { _showSq.Complete(); }

  void OnPointerClick(const PointerEvent& /*event*/) override { Complete(); }
  void Describe(Fields& fields) override;

 private:
  Ref<SpriteRenderer> _bubble;
  float _showDuration = 0.3F;
  float _hideDelay = 2;
  Ref<WorldLabel> _textField;

  Sequence _showSq;
};

}  // namespace lk
