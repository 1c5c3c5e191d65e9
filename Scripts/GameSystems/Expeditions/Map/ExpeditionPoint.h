#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Scripts/GameSystems/Expeditions/Events/MapEvents.h"
#include "Scripts/GameSystems/Expeditions/Settings/EventIconType.h"

namespace lk {

class ExpeditionTransition;
class Random;
class SceneObject;
class Sprite;
class SpriteButton;
class SpriteRenderer;

enum class PointState { Blocked, Default, Completed, Next, Current };

/// A place on the map, with the event that it drew for this run.
class ExpeditionPoint final : public Component {
 public:
  using OnClick = Callback<void(Ref<ExpeditionPoint>)>;

  /// Unique within the map.
  const std::string& Guid() const { return _pointGuid; }
  const std::vector<Ref<ExpeditionPoint>>& NextPoints() const { return _nextPoints; }
  /// Empty when the point has no variants.
  Ref<IExpeditionEvent> GetEvent() const { return _event; }
  PointState State() const { return _state; }

  /// Draws the events of this point and of all beyond it, depth first. Throws DataError on a circular path.
  void Generate(Random& random, const OnClick& onClick);
  /// Completed is for this point alone. Any other state spreads: after Current comes Next, and after that Default.
  void SetState(PointState state);
  /// As SetState, but the points that it reaches are only noted in `changed`, to be shown later by ShowStates.
  void ChangeState(PointState state, std::vector<Ref<ExpeditionPoint>>& changed);
  /// Shows each point in the state that it has now, where that differs from what it shows.
  static void ShowStates(const std::vector<Ref<ExpeditionPoint>>& points);

  void Describe(Fields& fields) override;

 private:
  struct IconPair {
    void Describe(Fields& fields);

    EventIconType _iconType{};
    Asset<Sprite> _icon;
  };
  struct ExpeditionStates {
    void Describe(Fields& fields);

    PointState _state{};
    Ref<SceneObject> _stateObject;
  };
  struct Transition {
    void Describe(Fields& fields);

    Ref<ExpeditionPoint> _point;
    Ref<ExpeditionTransition> _transition;
  };
  /// A walk over the map stamps each point it has finished with, so that a point is visited once per walk.
  using Walk = std::uint64_t;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnButtonClick() { _onClick(this); }

  static Walk NewWalk();
  void GenerateFrom(Random& random, const OnClick& onClick, Walk walk);
  void DrawEvent(Random& random);
  void SpreadState(PointState state, Walk walk, std::vector<Ref<ExpeditionPoint>>& changed);
  void ShowState();

  std::string _pointGuid;
  std::vector<Ref<ExpeditionPoint>> _nextPoints;
  std::vector<std::shared_ptr<IExpeditionEvent>> _eventVariants;
  Ref<SceneObject> _playerMark;
  Ref<SpriteRenderer> _icon;
  Ref<SpriteButton> _button;
  std::vector<IconPair> _icons;
  std::vector<ExpeditionStates> _stateColors;
  /// Left out, there is one without a line for each next point.
  std::vector<Transition> _transitions;

  OnClick _onClick;
  std::shared_ptr<IExpeditionEvent> _event;
  PointState _state = PointState::Default;
  /// Empty until the point has first been shown, so that the first showing sets every look whatever it was authored as.
  std::optional<PointState> _shownState;
  Walk _visitedIn = 0;
  bool _isOnPath = false;
};

}  // namespace lk
