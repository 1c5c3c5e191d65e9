/*
 * Each action writes one authored value to one target when `ButtonDecorator::ApplyState` runs it.
 * Nothing remembers the value that was there before, so a change lasts until another action
 * overwrites it. A colour set for the pressed state, for example, goes away only if the list of
 * the next state sets its own colour on the same target.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Framework/UI/ButtonDecorator.h"

// The changes of look that a `ButtonDecorator` can list for a state.
namespace lk {

class ChangeImgColor final : public ADecorationAction {
 public:
  void Apply() override { _targetImage->SetColor(_newColor); }

  void Describe(Fields& fields) override {
    fields("_targetImage", _targetImage);
    fields("_newColor", _newColor);
  }

 private:
  Ref<Image> _targetImage;
  Color _newColor;
};

class ChangeSprite final : public ADecorationAction {
 public:
  void Apply() override { _targetImage->SetSprite(_newSprite); }

  void Describe(Fields& fields) override {
    fields("_targetImage", _targetImage);
    fields("_newSprite", _newSprite);
  }

 private:
  Ref<Image> _targetImage;
  Asset<Sprite> _newSprite;
};

class ChangeFontColor final : public ADecorationAction {
 public:
  void Apply() override { _targetText->SetColor(_color); }

  void Describe(Fields& fields) override {
    fields("_targetText", _targetText);
    fields("_color", _color);
  }

 private:
  Ref<Label> _targetText;
  Color _color;
};

// Showing a component in one state alone takes an action with true there and actions with false in
// the other states.
class ChangeComponentActive final : public ADecorationAction {
 public:
  void Apply() override { _component->SetComponentEnabled(_state); }

  void Describe(Fields& fields) override {
    fields("_component", _component);
    fields("_state", _state);
  }

 private:
  Ref<Component> _component;
  bool _state = false;
};

}  // namespace lk
