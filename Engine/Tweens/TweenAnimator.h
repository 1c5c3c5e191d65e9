#pragma once

#include <functional>
#include <memory>

#include "Engine/Tweens/Tween.h"

/// Owns the running tweens and plays them once a frame, oldest first. The game starts them through Tweens.h.
namespace lk::TweenAnimator {

/// `apply` gets the eased progress for as long as `target` lives.
Tween Start(Ref<const Object> target, float seconds, std::function<void(float)> apply);
Sequence StartSequence();

/// Hands a tween over to a sequence. Null if it is not the animator's.
std::shared_ptr<TweenNode> Take(const std::shared_ptr<TweenNode>& node);

void Update(float delta);
/// Drops every tween without its callbacks.
void Clear();

}  // namespace lk::TweenAnimator
