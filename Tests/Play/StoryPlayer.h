#pragma once

#include <set>
#include <string>

#include "Tests/Play/ExpeditionTest.h"

namespace lk {

/// Plays whatever the game puts on the screen the way a sensible player would, through input events alone.
class StoryPlayer : public ExpeditionTest {
 protected:
  /// Makes one move on the top panel. False when the game is waiting for the player in a location or on the map.
  bool PlayScreen();
  /// Looks at each kind of screen once: takes its picture and fails on a label that overflows at any time.
  void Look(const std::string& screen);

  std::string language;

 private:
  template <class TPanel>
  bool Shows();
  template <class TView>
  std::vector<Ref<TView>> Clickable();

  void Talk();
  void AnswerEvent();
  void Fight();
  void PackLoot();
  void ChooseCards(const char* button);
  template <class TView>
  bool ChooseAny();

  std::set<std::string> _seen;
  /// Choices are taken in turn, so that one which leads back to its question is not taken for ever.
  size_t _choices = 0;
};

}  // namespace lk
