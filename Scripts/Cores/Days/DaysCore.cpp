/*
 * Steps a day count and a part of the day forward, and carries both through a save as one record.
 */
#include "Scripts/Cores/Days/DaysCore.h"

#include "Engine/Core/Math.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

void DaysCore::SaveData::Describe(Fields& fields) {
  fields("CurrentPart", CurrentPart);
  fields("Days", Days);
}

void DaysCore::NextDay() {
  // Day and part are set before the parts are told, so OnNewDay finds the new morning. At the
  // largest int the count stays put.
  _days = SaturatingAdd(_days, 1);
  _partOfDay = PartOfDay::Morning;
  for (const auto part : OriginParts().GetPartsWithInterface<IDayDependenceCore>()) part->OnNewDay(_days);
}

void DaysCore::NextPartOfDay() {
  // Part 0 steps to Morning, 1; Night, 3, stays.
  if (!IsDayEnd()) _partOfDay = static_cast<PartOfDay>(static_cast<int>(_partOfDay) + 1);
}

Node DaysCore::GetDataObject() { return Serializer::ToNode(SaveData{_partOfDay, _days}); }

Task<> DaysCore::LoadData(Bytes data) {
  const auto record = SaveUtility::DeserializeOrWarn<SaveData>(data);
  _partOfDay = record.CurrentPart;
  _days = record.Days;
  return {};
}

}  // namespace lk
