/*
 * Rebuilds the rows of statistics from the shared panel state, currently one row for maximum
 * health. Each row compares the value with equipment to the value without it and colours the
 * number accordingly.
 */
#include "Scripts/UI/Expeditions/Prepare/StatsPart.h"

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void StatPart::Fill(std::string_view name, int value, int baseValue) {
  const std::string number = std::to_string(value);
  // An equal value also lands on red here, but the colour is then not used. With a base of 50, 60
  // is green, 40 is red and 50 stays plain.
  const Color color = value > baseValue ? ColorsCore::Green : ColorsCore::Red;
  _text->SetText(name);
  _num->SetText(value == baseValue ? number : ColorsCore::ColorizeString(number, color));
}

void StatPart::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_num", _num);
}

void StatsPart::UpdateData() {
  const LocCore& texts = *LocShortcuts::LocCoreOf(Origin());
  // Each call adds its rows anew, so the old ones have to go first.
  _stats.Clear();
  _stats.AddItem()->Fill(texts.GetLoc(texts.GetProgressionKeys().Health()), _data->Stats.MaxHealth,
                         _data->BaseStats.MaxHealth);
}

void StatsPart::Describe(Fields& fields) {
  fields("_content", _content);
  fields("_statOrigin", _statOrigin);
}

}  // namespace lk
