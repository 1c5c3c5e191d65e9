#pragma once

#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class GameCore;

/// The calendar of a game. It only moves forward; a new game starts on day 0, before any part of the day.
class DaysCore final : public AMonoPart<GameCore>, public ISavable {
 public:
  struct SaveData {
    void Describe(Fields& fields);

    PartOfDay CurrentPart{};
    int Days = 0;
  };

  int Days() const { return _days; }
  void SetDays(int days) { _days = days; }
  PartOfDay GetPartOfDay() const { return _partOfDay; }
  void SetPartOfDay(PartOfDay part) { _partOfDay = part; }
  bool IsDayEnd() const { return _partOfDay == PartOfDay::Night; }

  /// Begins the next morning and tells every IDayDependenceCore.
  void NextDay();
  /// Stops at night; it never begins a new day.
  void NextPartOfDay();

  std::string Guid() const override { return "CoreOfDays"; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;

 private:
  int _days = 1;
  PartOfDay _partOfDay = PartOfDay::Morning;
};

}  // namespace lk
