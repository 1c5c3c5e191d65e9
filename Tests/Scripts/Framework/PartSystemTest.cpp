/*
 * Checks how parts attach to an origin, are looked up, switched on and off, and let go. House and
 * Room cover the scene-component side, where the holder is built as House is created and gathers
 * rooms already below it; Crew and Member cover plain shared objects, with no scene involved.
 * Room's hooks append to the shared `calls` list, and the ordering tests compare that list whole,
 * so it has to be empty or cleared before the steps under test.
 */
#include "Engine/Core/Callback.h"
#include "Scripts/Framework/PartSystem/IModelOrigin.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using PartSystemTest = EngineTest;

class House;
class Crew;
class Elsewhere;

std::vector<std::string> calls;

struct IWarm : virtual Object {
  int degrees = 20;
};

struct Room : AMonoPart<House> {
  void OnAwake() override { calls.push_back("awake " + Owner().Name()); }
  void Enable() override {
    calls.push_back("enable " + Owner().Name());
    // Runs after the entry is logged, so whatever the callback switches shows up later in `calls`.
    // Rooms that set no callback still invoke it.
    onEnable();
  }
  void Disable() override { calls.push_back("disable " + Owner().Name()); }

  Callback<void()> onEnable;
};
struct Kitchen final : Room, IWarm {};
struct Stray final : AMonoPart<Elsewhere> {};

class House final : public Component, public IMonoOrigin<House> {
  void OnCreated() override { CreateHolder(); }
};

struct Member : APart<Crew> {};
struct Cook final : IWarm, Member {};

class Crew final : public IModelOrigin<Crew> {
 public:
  // Gives a new crew one Member from the start, which the counts in the walk test include.
  Crew() { Add(std::make_shared<Member>()); }
};

template <class T = Room>
Ref<T> AddRoom(const std::string& name, Ref<SceneObject> parent) {
  return SceneObject::Create(name, parent)->AddComponent<T>();
}

TEST_F(PartSystemTest, PartsAreFoundByClassBaseAndInterfaceWithoutAllocating) {
  const auto root = SceneObject::Create("House");
  const auto hall = AddRoom("Hall", root);
  const auto kitchen = AddRoom<Kitchen>("Kitchen", hall->Owner());
  AddRoom<Stray>("Stray", root);
  // Added last, once the rooms exist, so the holder has to find them itself, including the kitchen
  // nested below the hall.
  const auto house = root->AddComponent<House>();

  EXPECT_EQ(kitchen->Origin(), house);
  EXPECT_EQ(kitchen->OriginParts().GetPart<Room>(), hall);
  EXPECT_EQ(house->GetPart<IWarm>()->degrees, 20);
  // Stray sits under the same root but names Elsewhere as its origin type, so House must not list
  // it.
  EXPECT_FALSE(house->GetPart<Stray>());
  const auto rooms = house->GetParts<Room>();
  EXPECT_THAT(std::vector(rooms.begin(), rooms.end()), ElementsAre(hall, kitchen));
  EXPECT_EQ((std::ranges::distance(house->Holder().GetPartsWithInterface<Room, IWarm>())), 1);

  // Starts after the first lookups, and the result goes into a bool, so that one-time setup and
  // the assertion macros stay out of the count.
  const AllocationCounter allocations;
  const bool isFound = house->GetPart<IWarm>() && std::ranges::distance(house->GetParts<Room>()) == 2;
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_TRUE(isFound);

  kitchen->Owner().Destroy();
  EXPECT_FALSE(house->GetPart<IWarm>());
}

TEST_F(PartSystemTest, TheHolderSwitchesPartsAsItReachesThem) {
  const auto root = SceneObject::Create("House");
  const auto a = AddRoom("A", root);
  const auto b = AddRoom("B", root);
  const auto c = AddRoom("C", root);
  b->Owner().SetActive(false);
  // Runs while the holder is still walking: B is switched on before its turn and gets enabled, C
  // is switched off before its turn and is passed over.
  a->onEnable = [&] {
    b->Owner().SetActive(true);
    c->Owner().SetActive(false);
  };
  const auto house = root->AddComponent<House>();
  house->Holder().Enable();
  a->DisablePart();
  // Adds nothing to `calls`: a holder that is already enabled does not bring back a part disabled
  // by hand.
  house->Holder().Enable();
  c->AwakePart(*house);
  // Enables C and also reactivates its scene object; the AwakePart before it logs no second awake.
  c->EnablePart();
  EXPECT_TRUE(c->Owner().IsActive());
  house->Holder().Disable();
  EXPECT_THAT(calls, ElementsAre("awake A", "awake B", "awake C", "enable A", "enable B", "disable A", "enable C",
                                 "disable B", "disable C"));
}

TEST_F(PartSystemTest, AnAddedPartBringsItsActiveChildrenAlong) {
  const auto house = SceneObject::Create("House")->AddComponent<House>();
  house->Holder().Enable();
  const auto wing = AddRoom("Wing", {});
  AddRoom("Open", wing->Owner());
  AddRoom("Shut", wing->Owner())->Owner().SetActive(false);
  calls.clear();

  // Here awake and enable alternate part by part, parent first, and the inactive Shut gets
  // neither.
  house->Holder().AddWithChangeParent(wing);
  EXPECT_EQ(wing->Owner().Parent(), &house->Owner());
  house->Remove(wing);
  EXPECT_THAT(calls,
              ElementsAre("awake Wing", "enable Wing", "awake Open", "enable Open", "disable Wing", "disable Open"));
  EXPECT_FALSE(house->GetPart<Room>());
}

TEST_F(PartSystemTest, AWalkSurvivesPartsAndItsOriginGoingAway) {
  auto crew = std::make_shared<Crew>();
  crew->Add(std::make_shared<Member>());
  EXPECT_EQ(crew->GetPart<Member>()->Origin(), crew.get());

  int visited = 0;
  for (const auto& member : crew->GetParts<Member>()) {
    // Appending in mid-walk is allowed, and the newcomer is reached too: two members plus this
    // Cook make three visits.
    if (++visited == 1) crew->Add(std::make_shared<Cook>());
    crew->Remove(member);
    // The crew held the last owner of the part, so the loop's own reference turns empty once it is
    // removed.
    EXPECT_FALSE(member);
  }
  EXPECT_EQ(visited, 3);

  const auto cook = std::make_shared<Cook>();
  crew->Add(cook);
  // Adding the same part again is not filtered out, hence the distance of 2 below.
  crew->Add(cook);
  EXPECT_EQ(std::ranges::distance(crew->GetParts<IWarm>()), 2);
  for (const auto& member : crew->GetParts<Member>()) {
    EXPECT_EQ(member, cook.get());
    // Destroys the origin during its own walk; the loop has to end without touching it. The cook
    // lives on through the test's pointer.
    crew.reset();
  }
  EXPECT_FALSE(cook->Origin());
  EXPECT_THROW(cook->OriginParts(), EmptyReferenceError);
}

}  // namespace
}  // namespace lk
