/*
 * Shows and hides still pictures by fading their alpha. Frames without an image get one when the
 * component is created, named by the frame's GUID, and from then on a picture is found by its
 * object's name. `Show` takes both normal and forced requests, and `_showTween` holds the latest
 * fade, by which `IsEnd` tells whether a step may go on.
 */
#include "Scripts/InteractableScenes/View/ComicsAnimator.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"

namespace lk {

std::vector<std::string> ComicsAnimator::Animations() const {
  // A set, because a frame's image bears its GUID once made and would otherwise be listed twice.
  OrderedSet<std::string> names{std::string(kHideAll)};
  for (const std::string_view ending : {std::string_view(), kHidePrefix}) {
    for (const Ref<Image>& image : _framesImages) names.Add(image->Owner().Name() + std::string(ending));
    // A template's frames become pictures only once it is made, under the names of their GUIDs.
    for (const Asset<Sprite>& frame : _frames) names.Add(frame.Guid() + std::string(ending));
  }
  return {names.begin(), names.end()};
}

void ComicsAnimator::OnCreated() {
  for (const Asset<Sprite>& frame : _frames) {
    if (!FindImage(frame.Guid())) AddImage(frame);
  }
  for (const Ref<Image>& image : _framesImages) image->SetColor(Color().WithAlpha(0));
}

void ComicsAnimator::AddImage(const Asset<Sprite>& frame) {
  const Ref<SceneObject> object = SceneObject::Create(frame.Guid(), _contentParent->Owner());
  const Ref<UIRect> rect = object->AddComponent<UIRect>();
  rect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  rect->SetSize(_refSize);
  _framesImages.emplace_back(object->AddComponent<Image>())->SetSprite(frame);
}

Ref<Image> ComicsAnimator::FindImage(std::string_view name) const {
  const auto found =
      std::ranges::find_if(_framesImages, [&](Ref<Image> image) { return image->Owner().Name() == name; });
  return found == _framesImages.end() ? nullptr : *found;
}

void ComicsAnimator::Show(std::string name, bool isForced) {
  // Brings the earlier fade to its end first, as the handle is about to be replaced and could no
  // longer complete it.
  _showTween.Complete();
  _currentAnimation = name;
  if (name == kHideAll) return HideAll();

  float alpha = 1;
  // Cuts out the ending wherever it occurs: "cat_hide" becomes "cat" with alpha 0, while "cat"
  // keeps alpha 1.
  for (size_t at = name.find(kHidePrefix); at != std::string::npos; at = name.find(kHidePrefix, at)) {
    name.erase(at, kHidePrefix.size());
    alpha = 0;
  }
  const Ref<Image> image = FindImage(name);
  if (!image) return;
  if (isForced) return image->SetAlpha(alpha);
  _showTween = Tweens::Fade(image, alpha, _showDuration);
}

void ComicsAnimator::HideAll() {
  const Sequence fades = Tweens::NewSequence();
  // Joined fades run together, so hiding takes one `_showDuration` however many images there are.
  for (const Ref<Image>& image : _framesImages) fades.Join(Tweens::Fade(image, 0, _showDuration));
  _showTween = fades;
}

void ComicsAnimator::Describe(Fields& fields) {
  fields("_refSize", _refSize);
  fields("_frames", _frames);
  fields("_framesImages", _framesImages);
  fields("_contentParent", _contentParent);
  fields("_showDuration", _showDuration);
}

}  // namespace lk
