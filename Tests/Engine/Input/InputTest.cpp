/*
 * Posts raw device events and checks what keys, touches and an action make of them in the next
 * frame. Input::BeginFrame opens that frame, and the action follows the devices only in
 * Input::UpdateActions, so Poll calls the two in this order. Input is static state shared by the
 * tests, hence the reset after each one.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputAction.h"

namespace lk {
namespace {

class Devices : public testing::Test {
 protected:
  void SetUp() override { action.Enable(); }
  void TearDown() override { Input::Reset(); }

  bool Poll() const {
    Input::BeginFrame();
    Input::UpdateActions();
    return action.IsInProgress();
  }

  InputAction action{{Key::Escape, Key::MouseRight}};
};

TEST_F(Devices, AnActionChangesOnlyWhenPolled) {
  Input::Post(MouseButtonEvent{PointerButton::Right, true, {}});
  Input::BeginFrame();
  EXPECT_FALSE(action.IsInProgress());
  EXPECT_TRUE(Poll());
  action.Disable();
  EXPECT_FALSE(Poll());
  EXPECT_EQ(action.ToString(), "Escape, MouseRight");
}

TEST_F(Devices, APressBetweenTwoPollsIsMissedUnlessItsReleaseIsHeldBack) {
  Input::Post(KeyEvent{Key::Escape, true});
  Input::Post(KeyEvent{Key::Escape, false});
  // Press and release fall into one frame, so the key is up again when the action looks at it.
  EXPECT_FALSE(Poll());
  EXPECT_TRUE(Input::WasPressed(Key::Escape));

  Input::Post(KeyEvent{Key::Escape, true});
  Input::PostRelease(Key::Escape, KeyEvent{Key::Escape, false});
  EXPECT_TRUE(Poll());
  EXPECT_FALSE(Poll());
}

TEST_F(Devices, TouchesKeepTheirOrderAndThisFramesMovement) {
  Input::Post(TouchEvent{9, TouchPhase::Began, {10, 10}});
  Input::Post(TouchEvent{2, TouchPhase::Began, {50, 50}});
  Input::Post(TouchEvent{9, TouchPhase::Moved, {12, 10}});
  Input::Post(TouchEvent{9, TouchPhase::Moved, {15, 11}});
  Input::BeginFrame();
  ASSERT_EQ(Input::Touches().size(), 2U);
  // Both moves add up: (15, 11) - (10, 10) = (5, 1). Touch 9 comes first because it began first,
  // whatever its number.
  EXPECT_EQ(Input::Touches()[0].delta, (Vec2{5, 1}));

  Input::Post(TouchEvent{2, TouchPhase::Ended, {50, 50}});
  Input::BeginFrame();
  ASSERT_EQ(Input::Touches().size(), 1U);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2{});
  EXPECT_TRUE(Input::IsHeld(Key::Touch));
}

}  // namespace
}  // namespace lk
