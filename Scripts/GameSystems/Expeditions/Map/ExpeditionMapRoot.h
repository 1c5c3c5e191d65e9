#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"

namespace lk {

class ExpeditionPoint;
class ExpeditionsCore;

/// The map of one run: a graph of points, of which the hero may enter only those that follow the current one.
/// Its seed and the points entered are all that a save needs to build it again.
class ExpeditionMapRoot final : public AMonoPart<ExpeditionsCore>, public IMonoOrigin<ExpeditionMapRoot> {
 public:
  struct Data {
    void Describe(Fields& fields);

    std::vector<std::string> _completedPoints;
    int _generationSeed = 0;
  };

  /// These two throw DataError when the map's paths run in a circle.
  void Generate();
  void Load(const Data& data);
  Data Save() const { return {_completedPoints, _generationSeed}; }

  Ref<ExpeditionPoint> Current() const { return _current; }
  /// Also true before the first point, so that an event that was run by itself ends the run.
  bool IsExpeditionComplete() const;

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Enable() override;
  void Disable() override { Holder().Disable(); }

  void GenerateMap();
  void LoadCompletePoints();
  void OnPointClick(Ref<ExpeditionPoint> point);
  void CompletePoint(Ref<ExpeditionPoint> nextPoint);
  /// The states change at once, and the looks follow here, when a step of the map is over, each only once.
  void ShowChanges();

  Ref<ExpeditionPoint> _startPoint;

  std::unordered_map<std::string, Ref<ExpeditionPoint>> _expeditionPoints;
  std::vector<std::string> _completedPoints;
  int _generationSeed = 0;
  Ref<ExpeditionPoint> _current;
  std::vector<Ref<ExpeditionPoint>> _changed;
};

}  // namespace lk
