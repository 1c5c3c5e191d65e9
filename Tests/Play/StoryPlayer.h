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
  void Fight();
  void PackLoot();
  void ChooseCards(const char* button);
  template <class TView>
  void ChooseFirstOr(Key key);

  std::set<std::string> _seen;
};

}  // namespace lk
