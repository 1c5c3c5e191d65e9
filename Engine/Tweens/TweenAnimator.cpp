#include "Engine/Tweens/TweenAnimator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Tweens/TweenNode.h"

namespace lk::TweenAnimator {
namespace {

struct Playing {
  /// Null once it has ended or been taken, so that an update in progress keeps its place.
  std::shared_ptr<TweenNode> node;
  double time = 0;
};

std::vector<Playing>& All() {
  static Immortal<std::vector<Playing>> playing;
  return *playing;
}

}  // namespace

Tween Start(Ref<const Object> target, float seconds, std::function<void(float)> apply) {
  All().push_back({std::make_shared<ValueNode>(target, seconds, std::move(apply))});
  return Tween(All().back().node);
}

Sequence StartSequence() {
  All().push_back({std::make_shared<SequenceNode>()});
  return Sequence(All().back().node);
}

std::shared_ptr<TweenNode> Take(const std::shared_ptr<TweenNode>& node) {
  const auto found = std::ranges::find(All().rbegin(), All().rend(), node, &Playing::node);
  return found == All().rend() ? nullptr : std::move(found->node);
}

void Update(float delta) {
  std::vector<Playing>& all = All();
  // By index: callbacks start tweens, which wait for the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    const auto node = all[i].node;
    if (!node) continue;
    node->HeedCancellation();
    node->PlayTo(all[i].time += delta);
    if (!node->IsActive()) all[i].node.reset();
  }
  std::erase_if(all, [](const Playing& playing) { return !playing.node; });
}

void Clear() { std::exchange(All(), {}); }

}  // namespace lk::TweenAnimator
