/*
 * Plays the game by chance: each turn makes one random input and then lets a few frames pass. Now
 * and then it stops to check that the game answers input again, nudging it with Space, and gives
 * up with an error after too long a wait. The choices come from the player's own random numbers,
 * so the order of the draws is part of what a seed repeats. Adding or removing a draw gives a
 * different game for the same seed.
 */
#include "Tests/Play/RandomPlayer.h"

#include <array>
#include <stdexcept>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneGraph.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Tests/Play/Sight.h"

namespace lk {

namespace {

// A minute at 60 frames a second.
constexpr int kPatienceFrames = 3600;

// Looked up anew on each call and empty while no game is loaded, as during a restart, so callers
// test it first.
Ref<MainCore> App() { return SceneGraph::MainScene().GetComponentInChildren<MainCore>(); }

bool IsPaused() { return App() && App()->GetPart<UIRoot>()->IsOpened<GameMenuPanel>(); }

// The game answers when it is loaded, the fader is up and there is at least one thing to click.
bool AnswersInput() { return App() && !App()->GetPart<FadePanel>()->IsOpened() && !Sight::Clickables().empty(); }

}  // namespace

void RandomPlayer::Play(int frames) {
  const auto end = Clock::Frame() + static_cast<std::uint64_t>(frames);
  // A game that the player has quit is over, not stuck.
  while (Clock::Frame() < end && !Application::IsQuitting()) {
    Act();
    // One turn in four is followed by up to 39 frames and the others by up to 5, so inputs mostly
    // come thick and fast but sometimes meet a game at rest.
    _driver.Frames(_random.Next(0, 4) == 0 ? _random.Next(0, 40) : _random.Next(0, 6));
    // Now and then it waits for the game without the pause menu and the quick keys, which would hide a dead end.
    if (_random.Next(0, 4) != 0) continue;
    // Adds 12 a round for the 10 frames and the key press.
    for (int waited = 0; !AnswersInput() && !Application::IsQuitting(); waited += 12) {
      // Past the limit, a wait of length 0 raises the error, with its message, if there is still
      // no answer.
      if (waited > kPatienceFrames) _driver.WaitUntil(AnswersInput, "anything to answer input", 0);
      _driver.Frames(10);
      _driver.Press(Key::Space);
    }
  }
}

void RandomPlayer::Act() {
  // Left alone it would spend most of its time in the pause menu and its screens.
  if (IsPaused() && _random.Next(0, 3) == 0) return _driver.Press(Key::Escape);

  // A number from 0 to 99, so the limits below add up to percentages: 62 left clicks, 3 right
  // clicks, 3 double clicks and so on, down to the 13 left for a single key.
  const int roll = _random.Next(0, 100);
  if (roll < 62) return _driver.Click(AnyPoint());
  if (roll < 65) return _driver.RightClick(AnyPoint());
  if (roll < 68) return _driver.DoubleClick(AnyPoint());
  if (roll < 70) return _driver.Hold(AnyPoint(), _random.NextFloat());
  if (roll < 72) return _driver.Tap(AnyPoint());
  if (roll < 74) return _driver.Wheel(AnyPoint(), _random.NextFloat(-3, 3));
  if (roll < 82) return _driver.DragThrough({AnyPoint(), AnyPoint(), AnyPoint()});
  // Cyrillic, an open tag and two placeholders: text that would show a field whose input is taken
  // for markup or a format.
  if (roll < 84) return _driver.Type("Яx <b>[hero_name]{0}");
  if (roll < 86) return _driver.Press(Key::F5);
  if (roll < 87) return _driver.Press(Key::F9);
  PressAnyKey();
}

// Space and Enter stand in the list twice and so come up twice as often, each 2 times in 16. The
// key is held for 0 to 3 more frames.
void RandomPlayer::PressAnyKey() {
  constexpr std::array kKeys{Key::Space, Key::Space, Key::Enter, Key::Enter,  Key::Escape, Key::Up,
                             Key::Down,  Key::Left,  Key::Right, Key::Digit1, Key::Digit2, Key::M,
                             Key::J,     Key::W,     Key::D,     Key::Tab};
  const Key key = kKeys[_random.Next(0, std::ssize(kKeys))];
  _driver.KeyDown(key);
  _driver.Frames(_random.Next(0, 4));
  _driver.KeyUp(key);
}

Vec2 RandomPlayer::AnyPoint() {
  const std::vector<Sight::Clickable> clickables = Sight::Clickables();
  // Nine times in ten this is something that can be clicked. The rest, and any moment with nothing
  // to click, give a point anywhere on the screen.
  if (!clickables.empty() && _random.Next(0, 10) != 0) return clickables[_random.Next(0, std::ssize(clickables))].point;
  // The braces make the two draws run from left to right, so a seed gives the same point with any
  // compiler.
  return Screen::Size() * Vec2{_random.NextFloat(), _random.NextFloat()};
}

}  // namespace lk
