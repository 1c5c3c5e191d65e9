#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/InteractableScenes/View/SceneAnimator.h"

namespace lk {

class Image;
class Sprite;

/// How a frame gives way to the next: covered by it, fading as it comes, or at once.
enum class AnimLogic { Overlap, Simultaneously, ZeroSwapTime };

struct FrameAnimation {
  void Describe(Fields& fields);

  std::string Name = "empty";
  int Fps = 1;
  bool IsLoop = false;
  float SwapTime = 0.3F;
  AnimLogic Logic = AnimLogic::Overlap;
  std::vector<Asset<Sprite>> Frames;
};

/// Plays runs of pictures on two images, of which `_overlap` lies over `_main` and carries the cross-fades.
class FrameAnimator final : public SceneAnimator, public IUpdatable {
 public:
  std::string CurrentAnimation() const override { return _current ? _current->Name : ""; }
  bool IsEnd() const override { return IsPlayEnd() || _current->IsLoop; }
  std::vector<std::string> Animations() const override;
  /// The animation that is playing is not started again.
  void Play(const std::string& animName) override;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  bool IsPlayEnd() const { return !_current || _frame >= _current->Frames.size(); }
  float FrameLength() const { return 1 / static_cast<float>(std::max(_current->Fps, 1)); }
  /// Tells whether there is a frame to show.
  bool Advance();
  void BeginCrossFade();
  void TickCrossFade(float delta);
  void TickPlain();
  void SettleOn(Asset<Sprite> picture);

  std::vector<FrameAnimation> _frames;
  Ref<Image> _main;
  Ref<Image> _overlap;
  const FrameAnimation* _current = nullptr;
  size_t _frame = 0;
  float _frameTime = 0;
  Timer _alphaTimer;
};

}  // namespace lk
