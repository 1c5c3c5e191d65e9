/*
 * Checks delivery order, changes made during delivery and the limit on messages that trigger
 * themselves. An Ear counts what it hears and then runs its reaction, which may add or remove
 * listeners, throw or send again, so nested sends happen inside the outer delivery. Bells are
 * heard globally, while knocks belong to the door they are sent to.
 */
#include "Scripts/Framework/Messages/MessageSystem.h"

#include "Engine/Core/Callback.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using MessageSystemTest = EngineTest;

struct Bell final : IGlobalMessage {
  void Clean() override {}
};
struct Door final : virtual Object {};
struct Knock final : ContextMessage<Knock, Door> {};

using Bells = MessageSystem<Bell>;
using Knocks = MessageSystem<Door, Knock>;

struct Ear final : IMessageHandler<Bell>, IMessageHandler<Knock> {
  explicit Ear(Callback<void()> react = {}) : react(std::move(react)) {}

  void OnMessage(Bell& /*message*/) override { Hear(); }
  void OnMessage(Knock& /*message*/) override { Hear(); }
  void Hear() {
    ++heard;
    react();
  }

  Callback<void()> react;
  int heard = 0;
};

void Ring() { Bells::SendMessage(*Pool<Bell>::Get()); }

TEST_F(MessageSystemTest, ListenersRunByOrderOverASnapshotWithoutAllocating) {
  std::string order;
  Ear late([&] { order += 'x'; });
  Ear removed([&] { order += 'r'; });
  auto destroyed = std::make_unique<Ear>([&] { order += 'd'; });
  Ear last([&] { order += '4'; });
  Ear normal([&] { order += '2'; });
  Ear alsoNormal([&] { order += '3'; });
  Ear first([&] {
    order += '1';
    Bells::AddListener(late);
    Bells::RemoveListener(removed);
    destroyed.reset();
  });
  Bells::AddOrderedListener(last, MessagePriority::Last);
  Bells::AddListener(normal);
  Bells::AddListener(removed);
  Bells::AddListener(*destroyed);
  Bells::AddOrderedListener(first, 50);
  Bells::AddListener(alsoNormal);
  Ring();
  // Order 50 runs before the normal listeners, which keep the order of adding. A listener added
  // during delivery waits for the next message, and one removed or destroyed is skipped at once.
  EXPECT_EQ(order, "1234");

  Bells::RemoveListener(first);
  const AllocationCounter allocations;
  Ring();
  EXPECT_EQ(allocations.Count(), 0);
  // The second ring adds 23x4: the late listener now runs after the other normal ones but still
  // before the last.
  EXPECT_EQ(order, "123423x4");
}

TEST_F(MessageSystemTest, EveryEndlessChainIsCutAtTheSameDepth) {
  Ear echo(&Ring);
  Bells::AddListener(echo);
  // Repeating the chain shows that the depth count returns to zero after each cut.
  for (int chain = 0; chain < 3; ++chain) {
    echo.heard = 0;
    Ring();
    EXPECT_EQ(echo.heard, 16);
    EXPECT_EQ(log.Take("Произошло зацикливание вызова Bell"), 1);
  }
}

TEST_F(MessageSystemTest, ARefusedMessageStaysBlockedUntilItsChainHasUnwound) {
  Bell bell;
  Ear echo([&] {
    Bells::SendMessage(bell);
    // Once the limit refuses the message, this second send must be refused at each level on the
    // way back. Otherwise every level would branch again and the count would pass 16.
    Bells::SendMessage(bell);
  });
  Bells::AddListener(echo);
  Bells::SendMessage(bell);
  EXPECT_EQ(echo.heard, 16);

  echo.react = [] { throw std::runtime_error("deaf"); };
  // Twenty sends exceed the limit of 16, so the depth must also be restored when a listener
  // throws.
  for (int i = 0; i < 20; ++i) EXPECT_THROW(Bells::SendMessage(bell), std::runtime_error);
}

TEST_F(MessageSystemTest, ContextsHaveOwnListenersButShareTheLimit) {
  Door front;
  Door back;
  Ear atFront([&] { Knocks::SendMessage(back, *Knock::Get()); });
  Ear atBack([&] { Knocks::SendMessage(front, *Knock::Get()); });
  Knocks::AddListener(front, atFront);
  Knocks::AddListener(back, atBack);
  Knocks::SendMessage(front, *Knock::Get());
  // The doors call each other in turn and share one limit of eight deliveries, four for each side.
  EXPECT_EQ(atFront.heard, 4);
  EXPECT_EQ(atBack.heard, 4);

  // atFront does not listen at this door, so nothing changes, and it still hears the next knock at
  // the front.
  Knocks::RemoveListener(back, atFront);
  Knocks::RemoveListeners(back);
  Knocks::SendMessage(front, *Knock::Get());
  // A null context is logged and reaches nobody, so the counts below come from the send before it.
  Knocks::SendMessage(nullptr, *Knock::Get());
  EXPECT_EQ(log.Take("context == null, message: Knock"), 1);
  EXPECT_EQ(atFront.heard, 5);
  EXPECT_EQ(atBack.heard, 4);
}

}  // namespace
}  // namespace lk
