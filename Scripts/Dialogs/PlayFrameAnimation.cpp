/*
 * Checks the names that a scene's content uses against what the scene's view offers. Each check
 * finds the view through the root object, stays silent when there is none, and otherwise lists the
 * known names beside the wrong one.
 */
#include "Scripts/Dialogs/PlayFrameAnimation.h"

#include "Engine/Core/Format.h"
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"
#include "Scripts/InteractableScenes/View/SceneAnimator.h"

namespace lk {
namespace {

// The view passes over names that it does not know, so a misspelt one would only leave the picture standing still.
const FullscreenDialog* ViewOf(const Object& root) {
  // Null both for a root of another kind and for a scene without a view.
  const auto* scene = dynamic_cast<const InteractableSceneSettings*>(&root);
  return scene && scene->View() ? &*scene->View() : nullptr;
}

}  // namespace

void PlayFrameAnimation::Describe(Fields& fields) {
  fields("_notAwait", NotAwait);
  fields("AnimatorName", AnimatorName);
  fields("AnimationName", AnimationName);
  // Copies the whole struct, so the fields must be described before this line, and the check does
  // not depend on this object's lifetime.
  fields.Check("AnimatorName", [animation = *this](const Object& root) -> std::string {
    const FullscreenDialog* view = ViewOf(root);
    if (!view || view->AnimatorFor(animation)) return {};
    std::vector<std::string> names;
    for (const auto& part : view->AnimationParts()) names.push_back(part.Name);
    return Format("the scene's view has no animator \"{}\", only {}", animation.AnimatorName, JoinTexts(names));
  });
  fields.Check("AnimationName", [animation = *this](const Object& root) -> std::string {
    const FullscreenDialog* view = ViewOf(root);
    const Ref<SceneAnimator> animator = view ? view->AnimatorFor(animation) : nullptr;
    // A missing animator is left to the check above, so one wrong AnimatorName does not give two
    // messages.
    if (!animator) return {};
    const std::vector<std::string> names = animator->Animations();
    if (std::ranges::find(names, animation.AnimationName) != names.end()) return {};
    return Format("the animator \"{}\" has no animation \"{}\", only {}", animation.AnimatorName,
                  animation.AnimationName, JoinTexts(names));
  });
}

Reader::Check PlayFrameAnimation::CheckBubble(std::string id) {
  // Nothing is looked up yet: the caller gets a check that owns the id and searches when it is
  // given a root.
  return [id = std::move(id)](const Object& root) -> std::string {
    const FullscreenDialog* view = ViewOf(root);
    const std::vector<std::string> bubbles = view ? view->Bubbles() : std::vector<std::string>();
    // Without a view the list is empty and no id would be found, so that case has to pass here.
    if (!view || std::ranges::find(bubbles, id) != bubbles.end()) return {};
    return Format("the scene's view has no bubble \"{}\", only {}", id, JoinTexts(bubbles));
  };
}

}  // namespace lk
