#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class AudioClip;
class DecorationButton;
class Label;
class UIRoot;

/// Plays a sound each time its button submits.
class ButtonSound final : public AMonoPart<UIRoot> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;

  void OnClick();

  Ref<DecorationButton> _button;
  Asset<AudioClip> _clip;
};

/// A button that opens a web address in the system's browser.
class RefButton final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  void OnClick();

  std::string _www;
  Ref<DecorationButton> _button;
};

/// Opens the web address of the link that was clicked in a label.
class LinkOpener final : public Component, public IPressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  Ref<Label> _text;
};

}  // namespace lk
