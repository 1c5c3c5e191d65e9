/*
 * Checks which points of the expedition map can be entered, how a step changes the states of the
 * others, and how the camera moves over the map. Some tests play a map on the screen with the
 * steps of ExpeditionTest, others mount small maps written as YAML and work on their points
 * directly. In the latter, Generate runs through the points from the start, and setting one point
 * to Current then decides the state of those that can be reached. Lattice builds such maps in any
 * length, with an end that is open or leads back.
 */
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {
namespace {

using enum PointState;

class ExpeditionMapTest : public ExpeditionTest {
 protected:
  static Ref<CameraController> Lens() { return GameCoreShortcuts::Camera(Game()); }

  /// A map of `layers` pairs of points, each leading to both points of the next pair.
  static std::string Lattice(int layers, const std::string& lastLeadsTo = "") {
    // The start is A0, so B0 exists but nothing leads to it unless `lastLeadsTo` names it.
    std::string map = "!Template\nExpeditionMapRoot: {_startPoint: A0}\nChildren:\n";
    for (int layer = 0; layer < layers; ++layer) {
      // With two layers, A0 and B0 both lead to A1 and B1, and the last pair gets an empty list.
      // Naming an earlier point in `lastLeadsTo` closes a circle instead.
      const std::string next = layer + 1 < layers ? Format("A{0}, B{0}", layer + 1) : lastLeadsTo;
      for (const char side : {'A', 'B'}) {
        // Doubled braces come out as single ones in the YAML. Side and layer make up both name and
        // guid, such as A0, so a point can be found by either.
        map += Format(
            "  - {{Name: {0}{1}, Use: map.point, ExpeditionPoint: {{_pointGuid: {0}{1}, _nextPoints: [{2}]}}}}\n", side,
            layer, next);
      }
    }
    return map;
  }
};

TEST_F(ExpeditionMapTest, OnlyTheNextPointsAnswerAndBranchesNotTakenAreBlocked) {
  Launch("expedition");
  PassPreparation();
  Screenshot("expedition_map");
  // The start is where the run already stands, and the hollow can be entered only from the track
  // on, so neither click may move anything.
  for (const char* name : {"Start", "Hollow"}) Click(Point(name));
  EXPECT_EQ(Expeditions()->ExpeditionView()->Current(), Point("Start"));

  Enter("Track");
  Answer("event_cart_start_2");
  Answer("event_walk_on");
  WaitForMap();
  // Seen from the track, the hollow is one step away and the camp further on, while the heath and
  // the well lie on branches that were given up.
  const std::pair<const char*, PointState> expected[] = {{"Start", Completed}, {"Track", Current}, {"Heath", Blocked},
                                                         {"Well", Blocked},    {"Hollow", Next},   {"Camp", Default}};
  for (const auto& [name, state] : expected) EXPECT_EQ(Point(name)->State(), state) << name;
  SetLanguage("russian");
  Screenshot("expedition_map_ru");
}

TEST_F(ExpeditionMapTest, BranchesThatRejoinCostNoTimeAndACircleIsRefused) {
  // Makes a fresh instance of a mounted map and returns its first point, from which the others are
  // reached through NextPoints.
  const auto startOf = [](const std::string& guid) {
    return Instantiate(*Template<SceneObject>(guid))->Find("A0")->GetComponent<ExpeditionPoint>();
  };
  const std::string point =
      "!Template\nSpriteButton: {}\nSpriteRenderer: {}\n"
      "ExpeditionPoint: {_button: ., _icon: ., _playerMark: Mark}\nChildren: [{Name: Mark}]";
  // X and Y are each reached from the start and again one point later, in the opposite order.
  const std::string rejoin =
      "!Template\nExpeditionMapRoot: {_startPoint: A0}\nChildren:\n"
      "  - {Name: A0, Use: map.point, ExpeditionPoint: {_pointGuid: A0, _nextPoints: [X, A1, Y]}}\n"
      "  - {Name: A1, Use: map.point, ExpeditionPoint: {_pointGuid: A1, _nextPoints: [X, Y]}}\n"
      "  - {Name: X, Use: map.point, ExpeditionPoint: {_pointGuid: X, _nextPoints: [End]}}\n"
      "  - {Name: Y, Use: map.point, ExpeditionPoint: {_pointGuid: Y, _nextPoints: [End]}}\n"
      "  - {Name: End, Use: map.point, ExpeditionPoint: {_pointGuid: End}}\n";
  // In 64 layers there are two ways on at each of 63 steps, which makes 2^63 paths from A0. A walk
  // that followed every path anew would never come to an end. In the circle, A2 and B2 lead back
  // to B1, which leads to them again.
  MountFiles({{"map.point", point}, {"lattice", Lattice(64)}, {"circle", Lattice(3, "B1")}, {"rejoin", rejoin}});
  Random random(1);
  const Ref<ExpeditionPoint> start = startOf("lattice");
  start->Generate(random, {});
  start->SetState(Current);
  // The first next point is A1, one step away. The second one after that is B2, two steps away,
  // which can't be entered yet.
  EXPECT_EQ(start->NextPoints()[0]->State(), Next);
  EXPECT_EQ(start->NextPoints()[0]->NextPoints()[1]->State(), Default);
  // The circle has to end in an error; following it would go on without end.
  EXPECT_THROW(startOf("circle")->Generate(random, {}), DataError);

  const Ref<ExpeditionPoint> fork = startOf("rejoin");
  fork->Generate(random, {});
  fork->SetState(Current);
  // The order is X, A1, Y. X is first Next by its direct way and then Default by the way over A1,
  // which comes later. Y is first Default over A1 and then Next by its own entry. So next[0],
  // which is X, ends as Default, and next[2], which is Y, as Next.
  const auto& next = fork->NextPoints();
  EXPECT_EQ(std::pair(next[0]->State(), next[2]->State()), std::pair(Default, Next))
      << "of the paths to a point, the last one in the order of the next points decides";
}

/// Counts how often its object is switched on.
class SwitchCounter final : public Component {
 public:
  int count = 0;

 private:
  void OnEnabled() override { ++count; }
};

TEST_F(ExpeditionMapTest, AStepOfTheRunSwitchesEachLookOnlyToTheStateThatItEndsIn) {
  const std::string point =
      "!Template\nSpriteButton: {}\nSpriteRenderer: {}\n"
      "ExpeditionPoint: {_button: ., _icon: ., _playerMark: Mark,\n"
      "  _stateColors: [{_state: Blocked, _stateObject: Veil}]}\n"
      "Children: [{Name: Mark}, {Name: Veil}]";
  MountFiles({{"map.point", point}, {"lattice", Lattice(5)}});
  const Ref<SceneObject> map = Instantiate(*Template<SceneObject>("lattice"));
  std::vector<std::pair<Ref<ExpeditionPoint>, Ref<SwitchCounter>>> points;
  for (const Ref<ExpeditionPoint>& each : map->GetComponentsInChildren<ExpeditionPoint>()) {
    points.emplace_back(each, each->Owner().Find("Veil")->AddComponent<SwitchCounter>());
    // Adding the counter may itself count as switching on, so counting starts from zero only here.
    points.back().second->count = 0;
  }

  // Loading replays the step into A1: on the way every point of the map is Blocked for a moment.
  const Ref<ExpeditionMapRoot> root = map->GetComponent<ExpeditionMapRoot>();
  // The second load starts from the states the first one left. By then most veils are off, and a
  // passing Blocked would switch them on and be counted.
  for (int load = 0; load < 2; ++load) root->Load({._completedPoints = {"A1"}, ._generationSeed = 3});
  for (const auto& [each, veil] : points) {
    if (each->Guid() == "B0") continue;  // out of reach of the start
    // From A1 both points of the next pair can be reached, and so everything after them. B1 is
    // therefore the only point within reach of the start that is given up.
    const bool isBlocked = each->Guid() == "B1";
    EXPECT_EQ(each->State() == Blocked, isBlocked) << each->Guid();
    EXPECT_EQ(veil->Owner().IsActive(), isBlocked) << each->Guid();
    // This holds for B1 too: its veil has to be on without having been switched on, so it must
    // have stayed on throughout.
    EXPECT_EQ(veil->count, 0) << each->Guid() << " was veiled and unveiled again";
  }
}

TEST_F(ExpeditionMapTest, APointWithoutAWholeEventIsLoggedAndPassed) {
  SetOut("fixture.expedition.broken");
  for (const char* name : {"Nothing", "NoBattle", "NoText", "NoBranch"}) {
    Enter(name);
    EXPECT_EQ(log.Take("event cannot run"), 1) << name;
    // The run may have ended at the point just entered, and then there is no panel to close on the
    // way to the next one.
    if (Run()) Click("ErrorPanel/Close");
  }
  WaitForHome();
}

TEST_F(ExpeditionMapTest, MouseAndKeysPanAndZoomWithinTheMap) {
  SetOut();
  // The map follows the pointer, so dragging it one unit to the left moves the camera to the
  // right.
  Drag(Target::InWorld({200, -4}), Target::InWorld({199, -4}));
  EXPECT_NEAR(Lens()->Position().x, 201, 0.2);

  // Two seconds are enough to run into the corner. The camera has to stop at its limits there,
  // which is why the tolerance is so narrow.
  for (const Key key : {Key::W, Key::A}) KeyDown(key);
  Seconds(2);
  for (const Key key : {Key::W, Key::A}) KeyUp(key);
  EXPECT_NEAR(Lens()->Position().x, 198.4, 0.01);
  EXPECT_NEAR(Lens()->Position().y, 0.9, 0.01);

  // Eight notches are more than the range needs, so the size has to stop at its limits, 3.8 when
  // zoomed in and 6.2 when zoomed out.
  for (const auto& [notches, size] : {std::pair(1.0F, 3.8F), std::pair(-1.0F, 6.2F)}) {
    for (int turn = 0; turn < 8; ++turn) Wheel(Point("Camp"), notches);
    EXPECT_FLOAT_EQ(Lens()->OrthoSize(), size);
  }

  Lens()->SetState(CameraState::JourneyBattle);
  // Taken after the change of state, so that only a move caused by the key would show.
  const Vec2 before = Lens()->Position();
  Press(Key::D);
  EXPECT_EQ(Lens()->Position(), before);
}

TEST_F(ExpeditionMapTest, FingersPanAndPinchOnAPhone) {
  // Set before the run starts, so that everything in it is opened for touch.
  Input::SetPlatform(RunningPlatform::Phone);
  SetOut();
  // Moving the fingers apart makes the visible part of the map smaller, and moving them together
  // makes it larger again.
  Pinch(100, 400);
  const float zoomedIn = Lens()->OrthoSize();
  EXPECT_LT(zoomedIn, 5.4F);
  Pinch(400, 100);
  EXPECT_GT(Lens()->OrthoSize(), zoomedIn);
  Swipe(Target::InWorld({200, -4}), Target::InWorld({196, -4}));
  EXPECT_GT(Lens()->Position().x, 201);
}

}  // namespace
}  // namespace lk
