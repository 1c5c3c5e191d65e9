/*
 * Ties clicks to small effects: a sound, a fixed web address, or the address of the link under the
 * pointer. The two button parts add their listener once, at awakening or creation, and LinkOpener
 * gets the pointer event itself.
 */
#include "Scripts/UI/Widgets/ButtonWidgets.h"

#include "Engine/Platform/Browser.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

// A panel's buttons may be hidden when the parts are enabled, so the sound is bound for good.
void ButtonSound::OnAwake() { ValidateComponent(*this, _button, false)->AddListener(this, &ButtonSound::OnClick); }

void ButtonSound::OnClick() { AudioCoreExtension::PlayOneShot(_clip, Origin()); }

void ButtonSound::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_clip", _clip);
}

void RefButton::OnCreated() { ValidateComponent(*this, _button, false)->AddListener(this, &RefButton::OnClick); }

void RefButton::OnClick() { Browser::Open(_www); }

void RefButton::Describe(Fields& fields) {
  fields("_www", _www);
  fields("_button", _button);
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
  // Where the click meets no link, LinkAt gives an empty result and nothing opens.
  if (const auto address = ValidateComponent(*this, _text, false)->LinkAt(event.position)) Browser::Open(*address);
}

void LinkOpener::Describe(Fields& fields) { fields("_text", _text); }

}  // namespace lk
