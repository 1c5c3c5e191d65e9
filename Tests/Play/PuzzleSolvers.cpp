/*
 * Wins the mini-games through clicks, keys and swipes, taking each solution from the state of the
 * open panel. Each Win function waits for its panel and the show animation before it enters moves.
 * The wires, tub and path games end with a click on Done, while the arrows game waits for its won
 * row to close. The tub moves are planned in full before the first click.
 */
#include "Tests/Play/PuzzleSolvers.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <stdexcept>

#include "Engine/Graphics/Screen.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/TubGame/TubContainer.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipePart.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/Driver.h"

namespace lk {

namespace Solvers {
namespace {

template <class TPanel>
Ref<TPanel> WaitForPanel(Driver& player, const UIRoot& ui) {
  // The part is fetched only once the panel is open, and its show animation has to pass before
  // clicks are made.
  player.WaitUntil([&] { return ui.IsOpened<TPanel>(); }, "the game's panel");
  player.Seconds(ui.GetPart<TPanel>()->ShowAnimationDuration());
  return ui.GetPart<TPanel>();
}

template <class TPanel>
void LeaveEndScreen(Driver& player, const Ref<TPanel>& panel) {
  player.WaitUntil([&] { return panel->IsComplete(); }, "the level to be won");
  player.Click(panel->Owner().Find("Done"));
}

/// The result tub first, each from the bottom up.
using Stacks = std::array<std::vector<std::string>, 4>;
using Moves = std::vector<std::pair<size_t, size_t>>;

/// Finds the shortest way to each next item of the sequence in turn.
Moves PlanTubMoves(const Stacks& start, const std::vector<std::string>& wanted, size_t room) {
  // Counts how many items at the bottom of the result tub already follow the sequence: for a, b, c
  // wanted and a, b, d present it is 2.
  const auto matched = [&](const Stacks& stacks) {
    return static_cast<size_t>(std::ranges::mismatch(wanted, stacks[0]).in1 - wanted.begin());
  };
  // Each arrangement enters the queue at most once, so moves that undo each other cannot keep the
  // search going forever.
  std::set<Stacks> seen{start};
  std::deque<std::pair<Stacks, Moves>> open{{start, {}}};
  while (!open.empty()) {
    // A copy, because the next line destroys the element at the front.
    const auto [stacks, moves] = open.front();
    open.pop_front();
    // One number covers both tubs: with four stacks, 6 means from 1 (6 / 4) to 2 (6 % 4).
    for (size_t pair = 0; pair < stacks.size() * stacks.size(); ++pair) {
      const size_t from = pair / stacks.size();
      const size_t to = pair % stacks.size();
      if (from == to || stacks[from].empty() || stacks[to].size() >= room) continue;
      Stacks next = stacks;
      next[to].push_back(next[from].back());
      next[from].pop_back();
      if (!seen.insert(next).second) continue;
      Moves longer = moves;
      longer.emplace_back(from, to);
      if (matched(next) == wanted.size()) return longer;
      // Once one more item is in place, the other open arrangements are dropped and the search
      // goes on from this one alone. This keeps the queue small, though the whole plan need not be
      // the shortest.
      if (matched(next) > matched(stacks)) {
        open.emplace_front(next, longer);
        open.resize(1);
        break;
      }
      open.emplace_back(next, longer);
    }
  }
  throw std::runtime_error("the tub level has no solution");
}

}  // namespace

void WinWires(Driver& player, const UIRoot& ui) {
  const auto panel = WaitForPanel<PipeMiniGamePanel>(player, ui);
  for (const Ref<PipePart>& tile : panel->Level()->LevelPath()) {
    // The win is checked before each click, so no tile is clicked once the level is complete. A
    // turning tile must come to rest before its rotation is judged again.
    while (!panel->IsComplete() && !tile->IsGoodRotated()) {
      player.Click(tile);
      player.WaitUntil([&] { return !tile->IsRotating(); }, "the tile to turn");
    }
  }
  LeaveEndScreen(player, panel);
}

void WinTub(Driver& player, const UIRoot& ui) {
  const auto panel = WaitForPanel<TubGamePanel>(player, ui);
  const auto tubs = panel->Tubs();
  Stacks stacks;
  // Stacks has four places, so a level may have at most four tubs, and the first must be the
  // result tub.
  for (size_t i = 0; i < tubs.size(); ++i) {
    for (const Ref<TubItem>& item : tubs[i]->Items()) stacks[i].push_back(item->ItemType().Guid());
  }
  std::vector<std::string> wanted;
  for (const auto& type : panel->Data()->Level->TargetSequence()) wanted.push_back(type.Guid());
  // The room of the first tub is used as the limit for all of them.
  for (const auto& [from, to] : PlanTubMoves(stacks, wanted, tubs[0]->Room())) {
    player.Click(tubs[from]);
    player.Click(tubs[to]);
  }
  LeaveEndScreen(player, panel);
}

void WinPath(Driver& player, const UIRoot& ui) {
  const auto panel = WaitForPanel<PathGamePanel>(player, ui);
  for (const Point2Int cell : panel->Data()->Level->FindPath()) player.Click(panel->Grid().Item(cell));
  LeaveEndScreen(player, panel);
}

void WinArrows(Driver& player, const UIRoot& ui, ArrowInput input) {
  const auto panel = WaitForPanel<MagicPanel>(player, ui);
  ReadTutorial(player, ui);
  player.WaitUntil([&] { return panel->IsTimeRunning(); }, "the arrows' time to start");
  // The directions are copied first, so entering arrows cannot change the row being read. The loop
  // starts at the current index and skips arrows already entered.
  std::vector<KeyDirection> row;
  for (const Ref<ArrowItem>& arrow : panel->Items()) row.push_back(arrow->Direction());
  for (size_t i = panel->CurrentIndex(); i < row.size(); ++i) EnterArrow(player, row[i], input);
  player.WaitUntil([&] { return !panel->IsShowingWin(); }, "the won row to close");
}

void ReadTutorial(Driver& player, const UIRoot& ui) {
  // Returning at once without a tutorial lets callers use this whether or not one is shown.
  if (!ui.IsOpened<TutorialPanel>()) return;
  const auto panel = WaitForPanel<TutorialPanel>(player, ui);
  while (Driver::IsShown("TutorialPanel/Forward")) player.Click("TutorialPanel/Forward");
  player.Click("TutorialPanel/Close");
  player.Seconds(2 * panel->ShowAnimationDuration());
}

void EnterArrow(Driver& player, KeyDirection direction, ArrowInput input) {
  // Both tables follow the order of KeyDirection and must change with it. A swipe starts at the
  // middle of the screen and slants slightly: Up moves by 120 along y and 10 along x, so the
  // longer axis has to decide.
  constexpr std::array kKeys = {Key::Up, Key::Right, Key::Down, Key::Left};
  constexpr std::array<Vec2, 4> kSwipes = {{{10, 120}, {120, 10}, {10, -120}, {-120, 10}}};
  const auto index = static_cast<size_t>(direction);
  if (input == ArrowInput::Keys) {
    player.Press(kKeys.at(index));
  } else {
    player.Swipe(Screen::Size() / 2, Screen::Size() / 2 + kSwipes.at(index));
  }
}

}  // namespace Solvers

}  // namespace lk
