/*
 * Sends pointer input at a small scene and compares the calls its objects receive with an expected
 * list, order included. Each Witness writes "name event" into one journal owned by the fixture.
 * Heard returns that journal and empties it, so an expectation covers just what happened since the
 * last one. The scene has two circles that are children of a box in the world, and an image on a
 * canvas. That is enough to tell a call to the nearest handler from one that climbs to a parent,
 * and the interface from the world beneath it.
 */
#include "Engine/Core/EnumNames.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Raycasters.h"
#include "Tests/Play/PlayTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness final : public Component,
                      public IHoverHandler,
                      public IPressHandler,
                      public IDragHandler,
                      public IDropHandler {
 public:
  explicit Witness(Journal& journal) : _journal(journal) {}

  void OnPointerEnter(const PointerEvent& /*event*/) override { Note("enter"); }
  void OnPointerExit(const PointerEvent& /*event*/) override { Note("exit"); }
  void OnPointerDown(const PointerEvent& /*event*/) override { Note("down"); }
  void OnPointerUp(const PointerEvent& /*event*/) override { Note("up"); }
  void OnPointerClick(const PointerEvent& event) override { Note(Format("click {}", EnumName(event.button))); }
  bool AcceptsDrag(const PointerEvent& /*event*/) const override { return acceptsDrag; }
  void OnBeginDrag(const PointerEvent& /*event*/) override { Note("begin"); }
  // A drag can report many moves, so just the last position is kept and the journal does not
  // depend on how many there were.
  void OnDrag(const PointerEvent& event) override { draggedTo = event.worldPosition; }
  void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }
  // The entry names both ends: "B drop A" means that A was let go over B.
  void OnDrop(const PointerEvent& event) override { Note("drop " + event.dragged->Name()); }

  bool acceptsDrag = true;
  Vec2 draggedTo;
  std::function<void()> afterNote;

 private:
  void Note(std::string_view what) {
    _journal.push_back(Format("{} {}", Owner().Name(), what));
    // Runs after the entry is stored, so a hook that throws or destroys the owner still leaves its
    // event in the journal.
    if (afterNote) afterNote();
  }

  Journal& _journal;
};

class Pointing : public PlayTest {
 protected:
  void SetUp() override {
    MountFiles({{"stage", R"(!Scene
Children:
  - {Name: Camera, Camera: {}, WorldRaycaster: {}}
  - Name: Map
    BoxCollider: {Size: [16, 8]}
    Children:
      - {Name: A, Position: [-4, 0], CircleCollider: {}}
      - {Name: B, Position: [4, 0], Layer: 3, CircleCollider: {}}
  - Name: Screen
    Canvas: {}
    UIRaycaster: {}
    Children: [{Name: Sign, UIRect: {Size: [200, 200], Position: [0, 200]}, Image: {}}]
)"}});
    Start("stage");
    // Camera and Screen get no witness, so their names never appear in the journal.
    for (const char* name : {"Map", "A", "B", "Sign"}) Find(name)->AddComponent<Witness>(journal);
  }

  Journal Heard() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(Pointing, APressGoesToTheNearestHandlerAndHoveringToAllAbove) {
  RightClick("A");
  EXPECT_THAT(Heard(), ElementsAre("A enter", "Map enter", "A down", "A up", "A click Right"));
  Hover("B");
  // Map hears nothing here: B is its child too, so the pointer has not left it.
  EXPECT_THAT(Heard(), ElementsAre("A exit", "B enter"));
  Input::Post(MouseLeaveEvent{});
  Tap("Sign");
  // A tap ends with an exit of its own, while after the right click A stayed hovered until the
  // pointer moved to B.
  EXPECT_THAT(Heard(),
              ElementsAre("B exit", "Map exit", "Sign enter", "Sign down", "Sign up", "Sign click Left", "Sign exit"));
}

TEST_F(Pointing, ADragIsDroppedBeforeItEnds) {
  Hover("A");
  Heard();
  Drag("A", "B");
  // A still gets the up although the pointer is over B by then, and no click follows a drag.
  EXPECT_THAT(Heard(), ElementsAre("A down", "A begin", "A exit", "B enter", "A up", "B drop A", "A end"));
  EXPECT_LT(Distance(Get<Witness>("A").draggedTo, {4, 0}), 0.01F);
}

TEST_F(Pointing, ADeclinedDragGoesUpwardsAndCancelsTheClick) {
  Get<Witness>("A").acceptsDrag = false;
  Hover("A");
  Heard();
  // The pointer moves 0.3 units and stays over A, as the missing exit shows. A gets its up as soon
  // as Map takes the drag, and is then the target of the drop.
  Drag("A", Target::InWorld({-3.7F, 0}));
  EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "Map begin", "A drop Map", "Map end"));
}

TEST_F(Pointing, TheInterfaceCoversTheWorldUnlessTheMaskSaysOtherwise) {
  Find("B")->SetPosition(Find("Sign")->Position());
  EXPECT_FALSE(CanClick("B"));
  // The mask is 1 << 3 = 8, the bit of the layer that the scene gives to B.
  Get<UIRaycaster>("Screen").SetBlockingMask(1U << 3U);
  EXPECT_TRUE(CanClick("B"));

  Hover("B");
  Heard();
  Get<WorldRaycaster>("Camera").SetComponentEnabled(false);
  // The pointer does not move; a frame alone must notice that the raycaster is off.
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("B exit", "Map exit"));
  EXPECT_FALSE(CanClick("A"));
}

TEST_F(Pointing, AHandlerMayThrowOrDestroyItsObject) {
  Get<Witness>("Sign").afterNote = [] { throw std::runtime_error("broken sign"); };
  Tap("Sign");
  // One throw for each event of a tap: enter, down, up, click and exit.
  EXPECT_EQ(log.Take("broken sign"), 5);

  Hover("A");
  // Set after the hover, so that the down is the first event to run it. Destroying Map takes its
  // child A along in the middle of the press.
  Get<Witness>("A").afterNote = [map = Find("Map")] { map->Destroy(); };
  Heard();
  Drag("A", Vec2{5, 5});
  EXPECT_THAT(Heard(), ElementsAre("A down"));
}

}  // namespace
}  // namespace lk
