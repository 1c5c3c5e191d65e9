/*
 * Handles that reach their node through a weak pointer, locked anew for each operation, which does
 * nothing once the node is gone. Setters write into the node's options and return the handle for
 * chaining. Joining a sequence moves a node out of the animator, so that from then on only the
 * sequence plays it.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/TweenAnimator.h"
#include "Engine/Tweens/TweenNode.h"

namespace lk {
namespace {

// Takes its arguments by value because the coroutine outlives the call, and the weak pointer keeps
// the wait from prolonging the tween's life.
Task<> WaitFor(std::weak_ptr<TweenNode> weakNode, CancellationToken token, OnCancel onCancel) {
  const auto isOver = [&] {
    const auto node = weakNode.lock();
    return !node || !node->IsActive() || token.IsCancelled();
  };
  co_await WaitUntil(isOver);
  // The wait may notice a cancellation before the animator does, so the tween is killed or
  // completed here, before the caller goes on.
  if (const auto node = weakNode.lock()) node->HeedCancellation();
  if (onCancel == OnCancel::Kill) token.ThrowIfCancelled();
}

std::shared_ptr<SequenceNode> AsSequence(const std::weak_ptr<TweenNode>& node) {
  return std::dynamic_pointer_cast<SequenceNode>(node.lock());
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (const auto node = _node.lock()) {
    node->GetOptions().ease = ease;
    node->GetOptions().overshoot = overshoot;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto node = _node.lock()) node->GetOptions().delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops) const {
  if (const auto node = _node.lock()) node->GetOptions().loops = loops;
  return *this;
}

Tween Tween::OnLoopEnd(Callback<void()> callback) const {
  if (const auto node = _node.lock()) node->GetOptions().onLoopEnd = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<void()> callback) const {
  if (const auto node = _node.lock()) node->GetOptions().onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  const auto node = _node.lock();
  return node && node->IsActive();
}

void Tween::Complete() const {
  if (const auto node = _node.lock()) node->Complete();
}

void Tween::Kill() const {
  if (const auto node = _node.lock()) node->Kill();
}

Task<> Tween::Await(CancellationToken token, OnCancel onCancel) const {
  if (const auto node = _node.lock()) {
    // Stored on the node too, so the animator heeds a cancellation before it next moves the tween.
    // A later await replaces both options.
    node->GetOptions().token = token;
    node->GetOptions().onCancel = onCancel;
  }
  return WaitFor(_node, token, onCancel);
}

// The delay of 0 moves the starting point to the present end. After a first tween of 2 seconds,
// the next starts at 2, where Join alone would start it at 0.
Sequence Sequence::Append(const Tween& tween) const { return AppendDelay(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto sequence = AsSequence(_node)) {
    // Null when the animator no longer holds the node, as when it has ended or already sits in a
    // sequence.
    if (auto node = TweenAnimator::Take(tween._node.lock())) sequence->Join(std::move(node));
  }
  return *this;
}

Sequence Sequence::AppendDelay(float seconds) const {
  if (const auto sequence = AsSequence(_node)) sequence->AppendDelay(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Callback<void()> callback) const {
  // An empty sequence takes no time, so its completion marks the moment.
  return Append(TweenAnimator::StartSequence().OnComplete(std::move(callback)));
}

}  // namespace lk
