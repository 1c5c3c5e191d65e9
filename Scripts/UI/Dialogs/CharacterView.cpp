/*
 * Slides a layered portrait in and out and swaps the pictures of its layers by emotion. An emotion
 * id leads to a ParamsPack, whose choices are matched first to a part and then to a named picture;
 * a choice without a match changes nothing. SetVisibleAsync and ChangeEmotionState remember the
 * last request, so repeating it starts no new slide and switches no picture.
 */
#include "Scripts/UI/Dialogs/CharacterView.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/UI/Dialogs/SwitchingImage.h"

namespace lk {
namespace {

constexpr float kShowOvershoot = 1.1F;

}  // namespace

std::vector<std::string> CharacterView::EmotionIds() const {
  std::vector<std::string> ids;
  std::ranges::transform(_emotions, std::back_inserter(ids), &ParamsPack::Id);
  return ids;
}

std::vector<CharacterView::MissingPicture> CharacterView::MissingPictures() const {
  std::vector<MissingPicture> missing;
  for (const ParamsPack& emotion : _emotions) {
    for (const ParamValue& choice : emotion.DefaultParams) {
      const auto part = std::ranges::find(_parts, choice.Part, &BodyPart::Part);
      if (part == _parts.end() ||
          std::ranges::find(part->Packs, choice.Value, &BodyVariant::Name) != part->Packs.end()) {
        continue;
      }
      missing.push_back({emotion.Id, choice.Part, choice.Value});
    }
  }
  return missing;
}

Task<> CharacterView::SetVisibleAsync(bool isVisible, CancellationToken token) {
  // The exchange stores the new target and yields the old one. A call that repeats the target goes
  // straight to the await and joins the slide already running; a call that reverses it kills that
  // slide first, or two tweens would move the same object.
  if (std::exchange(_isVisible, isVisible) != isVisible) {
    _moveTween.Kill();
    if (isVisible) {
      Owner().SetLocalPosition(HiddenPlace());
      _moveTween = Tweens::MoveLocal(Owner(), {}, _visibleDuration).SetEase(Ease::OutBack, kShowOvershoot);
    } else {
      PlayDefault(true);
      Owner().SetLocalPosition({});
      _moveTween = Tweens::MoveLocal(Owner(), HiddenPlace(), _hideDuration).SetEase(Ease::Linear);
    }
  }
  co_await _moveTween.Await(token);
}

void CharacterView::SetForcedVisible(bool isVisible) {
  _moveTween.Kill();
  _isVisible = isVisible;
  Owner().SetLocalPosition(isVisible ? Vec2{0, Owner().LocalPosition().y} : HiddenPlace());
}

void CharacterView::ChangeEmotionState(std::string_view packName) {
  const ParamsPack* emotion = FindEmotion(packName);
  // _currentEmotion points into _emotions, so the same address means the same emotion. This holds
  // as long as that vector is not rebuilt.
  if (!emotion || emotion == _currentEmotion) return;
  for (const ParamValue& choice : emotion->DefaultParams) Show(choice);
  _currentEmotion = emotion;
}

void CharacterView::PlayDefault(bool withResetSpeaker) {
  if (withResetSpeaker) SetAsSpeaker(false);
  const ParamsPack* emotion = FindEmotion(_defaultEmotion);
  if (!emotion) return;
  // Taking the first picture relies on Packs not being empty, which BodyPart::Describe requires on
  // reading.
  for (const BodyPart& part : _parts) part.Graphic->Switch(part.Packs.front().Picture);
  _currentEmotion = emotion;
}

const CharacterView::ParamsPack* CharacterView::FindEmotion(std::string_view id) const {
  const auto emotion = std::ranges::find(_emotions, id, &ParamsPack::Id);
  // An empty id counts as no emotion, even if an entry has an empty id itself. Of two entries with
  // the same id, the first is found.
  return id.empty() || emotion == _emotions.end() ? nullptr : &*emotion;
}

void CharacterView::Show(const ParamValue& choice) {
  const auto part = std::ranges::find(_parts, choice.Part, &BodyPart::Part);
  if (part == _parts.end()) return;
  const auto variant = std::ranges::find(part->Packs, choice.Value, &BodyVariant::Name);
  if (variant != part->Packs.end()) part->Graphic->Switch(variant->Picture);
}

Vec2 CharacterView::HiddenPlace() const {
  // With an offset of -10, a portrait with a positive x scale hides at x = -10 and a mirrored one
  // at x = 10. The height stays as it is.
  return {Owner().LocalScale().x < 0 ? -_offset : _offset, Owner().LocalPosition().y};
}

void CharacterView::Describe(Fields& fields) {
  fields("_parts", _parts);
  fields("_defaultEmotion", _defaultEmotion);
  fields("_emotions", _emotions);
  fields("_visibleDuration", _visibleDuration);
  fields("_hideDuration", _hideDuration);
  fields("_offset", _offset);
}

void CharacterView::ParamValue::Describe(Fields& fields) {
  fields("_part", Part);
  fields("_value", Value);
}

void CharacterView::ParamsPack::Describe(Fields& fields) {
  fields("_id", Id);
  fields("_defaultParams", DefaultParams);
}

void CharacterView::BodyVariant::Describe(Fields& fields) {
  fields("_name", Name);
  fields("_sprite", Picture);
}

void CharacterView::BodyPart::Describe(Fields& fields) {
  fields("_graphic", Graphic);
  fields("_bodyPart", Part);
  fields("_packs", Packs);
  if (fields.IsReading()) fields.Require(!Packs.empty(), "needs at least one picture");
}

}  // namespace lk
