#pragma once

#include "Engine/Core/Random.h"
#include "Tests/Play/Driver.h"

namespace lk {

/// Plays without any sense, through input events alone: it clicks what can be clicked, drags, presses keys, and
/// quick-saves and quick-loads at any moment. The same seed plays the same game.
class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, int seed) : _driver(driver), _random(seed) {}

  /// Throws at a dead end: a minute of game time in which the fader stays down or nothing answers input.
  void Play(int frames);

 private:
  void Act();
  void PressAnyKey();
  Vec2 AnyPoint();

  Driver& _driver;
  Random _random;
};

}  // namespace lk
