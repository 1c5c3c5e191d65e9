/*
 * Shows a text in a label and punches the owner's scale when the text changes. The last text is
 * kept for the comparison, and the silent setter updates it too.
 */
#include "Scripts/UI/Match3/PunchText.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Label.h"

namespace lk {

void PunchText::SetValue(const std::string& value) {
  if (value == _value) return;
  // Ends a punch still under way, so that quick changes don't pile up on a scale already off 1.
  _tween.Complete();
  SetValueSilence(value);
  _tween =
      Tweens::PunchScale(Owner(), {_punch, _punch}, _duration).OnComplete([this] { Owner().SetLocalScale({1, 1}); });
}

void PunchText::SetValueSilence(const std::string& value) {
  _value = value;
  _text->SetText(value);
}

void PunchText::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_duration", _duration);
  fields("_punch", _punch);
}

}  // namespace lk
