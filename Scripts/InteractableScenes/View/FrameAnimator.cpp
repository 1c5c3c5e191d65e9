/*
 * Plays runs of pictures from the update loop, which it joins while enabled. `Play` picks a run
 * and settles on its first frame; `Tick` then adds up time and either cross-fades to the next
 * frame or swaps it outright. In a cross-fade the coming picture grows visible on `_overlap` and
 * then moves to `_main`, which frees `_overlap` for the next.
 */
#include "Scripts/InteractableScenes/View/FrameAnimator.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/UnknownValue.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"

namespace lk {

void FrameAnimation::Describe(Fields& fields) {
  fields("_name", Name);
  fields("_fps", Fps);
  fields("_isLoop", IsLoop);
  fields("_swapTime", SwapTime);
  fields("_animLogic", Logic);
  fields("_frames", Frames);
}

std::vector<std::string> FrameAnimator::Animations() const {
  const auto names = std::views::transform(_frames, &FrameAnimation::Name);
  return {names.begin(), names.end()};
}

void FrameAnimator::Play(const std::string& animName) {
  const auto animation = std::ranges::find(_frames, animName, &FrameAnimation::Name);
  // An empty run is refused, as `front()` and the modulo in `Advance` need a frame. `_current`
  // points into `_frames`, which must not be resized while in use.
  if (animation == _frames.end() || &*animation == _current || animation->Frames.empty()) return;
  _current = &*animation;
  _frame = 0;
  _frameTime = 0;
  SettleOn(_current->Frames.front());
  _alphaTimer = Timer(_current->SwapTime);
  // Marked done so that `TickCrossFade` sees no fade until `BeginCrossFade` resets it.
  _alphaTimer.SetAsDone();
  if (_current->Logic != AnimLogic::ZeroSwapTime && _current->Frames.size() > 1 && Advance()) BeginCrossFade();
}

void FrameAnimator::Tick(float delta) {
  if (IsPlayEnd()) return;
  _frameTime += delta;
  switch (_current->Logic) {
    case AnimLogic::Overlap:
    case AnimLogic::Simultaneously:
      return TickCrossFade(delta);
    case AnimLogic::ZeroSwapTime:
      return TickPlain();
  }
  ThrowUnknown(_current->Logic);
}

void FrameAnimator::OnEnabled() {
  _frame = 0;
  _frameTime = 0;
  UpdateCore::Add(this);
}

void FrameAnimator::OnDisabled() { UpdateCore::Remove(this); }

// With three frames, a loop goes from 2 to 0, while a single run goes to 3, which `IsPlayEnd`
// takes as the end; the last picture stays.
bool FrameAnimator::Advance() {
  ++_frame;
  if (_current->IsLoop) _frame %= _current->Frames.size();
  return !IsPlayEnd();
}

void FrameAnimator::BeginCrossFade() {
  _overlap->SetSprite(_current->Frames[_frame]);
  _alphaTimer.Reset();
  // Frame time includes the fade: at 2 frames a second with a swap of 0.3 seconds, about 0.2
  // seconds are left after it.
  _frameTime = 0;
  if (_alphaTimer.IsDone()) SettleOn(_overlap->GetSprite());
}

void FrameAnimator::TickCrossFade(float delta) {
  if (!_alphaTimer.IsDone()) {
    _alphaTimer.Update(delta);
    const float progress = Clamp01(_alphaTimer.Time());
    _overlap->SetAlpha(progress);
    if (_current->Logic == AnimLogic::Simultaneously) _main->SetAlpha(1 - progress);
    if (!_alphaTimer.IsDone()) return;
    SettleOn(_overlap->GetSprite());
  }
  if (_frameTime > FrameLength() && Advance()) BeginCrossFade();
}

void FrameAnimator::TickPlain() {
  if (_frameTime <= FrameLength() || !Advance()) return;
  _main->SetSprite(_current->Frames[_frame]);
  // Keeps the excess so the rate does not drift: at 10 frames a second, 0.12 leaves 0.02 for the
  // next frame.
  _frameTime -= FrameLength();
}

void FrameAnimator::SettleOn(Asset<Sprite> picture) {
  _main->SetSprite(std::move(picture));
  _main->SetAlpha(1);
  _overlap->SetAlpha(0);
}

void FrameAnimator::Describe(Fields& fields) {
  fields("_frames", _frames);
  fields("_main", _main);
  fields("_overlap", _overlap);
}

}  // namespace lk
