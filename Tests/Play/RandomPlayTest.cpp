/*
 * Lets a random player loose on the game from many starting scenes, and then on saves whose values
 * have been made absurd. The seed drives the global random numbers, the player and the damage
 * alike, so a failed game can be played again from the seed it prints. The second test takes a
 * record of a running game, spoils a few values in a fresh copy each round, starts a session from
 * it and plays on. An error or a dead end fails the test.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Framework/Collections/RandomPickers.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Play/OpenedSave.h"
#include "Tests/Play/RandomPlayer.h"
#include "Tests/Support/Environment.h"
#include "Tests/Support/FakePrograms.h"

namespace lk {

namespace {

/// The parameter is the scene to start from. LANTERNKEEP_SEED and LANTERNKEEP_FRAMES choose another or a longer game.
class RandomPlay : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    std::cout << "To repeat this game: LANTERNKEEP_SEED=" << seed << std::endl;
    // Stands in for the file dialog and answers with exit code 1, as when the user cancels. The
    // xdg-open below keeps random clicks from opening anything outside the game.
    programs.Add("zenity", "exit 1");
    programs.Add("xdg-open");
    Random::Global() = Random(seed);
    Resize(640, 360);
    GetParam() == "menu" ? StartToMenu() : Launch(GetParam());
  }

  // Declared before player, which is built from it.
  const int seed = NumberFrom("LANTERNKEEP_SEED", 1);
  const int frames = NumberFrom("LANTERNKEEP_FRAMES", 4000);
  FakePrograms programs;
  RandomPlayer player{*this, seed};
};

TEST_P(RandomPlay, MeetsNoErrorAndNoDeadEnd) { player.Play(frames); }

// Lists children before their parent. The pointers lead into the tree itself and hold only until a
// list in it grows or is cleared.
void CollectNodes(Node& node, std::vector<Node*>& nodes) {
  for (Node& item : node.items) CollectNodes(item, nodes);
  nodes.push_back(&node);
}

/// Keeps the node's shape and makes its value absurd.
void Spoil(Node& node, Random& random) {
  constexpr std::array kNumbers{0, -1, 7, 100'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  const int number = kNumbers[random.Next(0, std::ssize(kNumbers))];
  const std::vector<std::string> texts{"", "nothing.known", "{9}<b", GetRandomOrDefault(Catalog::Guids(), random)};
  // Of these lines, only the ones for the node's own type have an effect, so the record can still
  // be read as one of its kind.
  if (node.type == Node::Type::Integer) node.integer = number;
  if (node.type == Node::Type::Float) node.number = number * 1e20;
  if (node.type == Node::Type::Bool) node.integer ^= 1;
  if (node.type == Node::Type::Text) node.text = GetRandomOrDefault(texts, random);
  if (node.type == Node::Type::List && !node.items.empty()) {
    // A positive number repeats the first item at the end, so [a, b] becomes [a, b, a]. Zero or
    // less empties the list.
    number > 0 ? node.items.push_back(Node(node.items.front())) : node.items.clear();
  }
}

TEST_P(RandomPlay, AnAbsurdSaveLeavesTheGameUsable) {
  constexpr int kRoundFrames = 400;
  Random random(seed);
  if (!Game()->IsEnabled()) StartNewGame();
  player.Play(kRoundFrames);
  // Random play may have quit the game or gone back to the menu, and the record below needs a
  // running one.
  if (!App() || !Game()->IsEnabled()) StartFrom("preset.new_game");
  const Node sound = OpenRecords(Serializer::ToNode(Save()->SaveGame(*Game())));

  // The default of 4000 frames gives 4000 / 400 / 2 = 5 rounds. With fewer than 800 there is none.
  for (int round = 0; round < frames / kRoundFrames / 2; ++round) {
    // Each round starts from the sound record, so the damage does not pile up from round to round.
    Node record = sound;
    for (int wounds = random.Next(1, 6); wounds > 0; --wounds) {
      // Collected again for each wound, since the one before may have removed nodes or moved them
      // in memory.
      std::vector<Node*> nodes;
      CollectNodes(record, nodes);
      Spoil(*GetRandomOrDefault(nodes, random), random);
    }
    WaitUntil([] { return App() && Ui()->IsEnabled(); });
    Log::Guarded(nullptr, [&] {
      Game()
          ->StartSession(Serializer::FromBinary<std::shared_ptr<GameSave>>(WriteBinary(SealRecords(record))))
          .Forget();
    });
    player.Play(kRoundFrames);
  }
  log.Take("");
}

// The scene's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values("menu", "battle", "expedition", "event", "dialog", "scene", "vault", "match3",
                                         "wires", "tub", "path", "arrows"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace lk
