/*
 * Checks the life rules of events, callbacks and references: listeners, the event itself and a
 * callback's captures may go away during or between calls, and nothing may then reach a dead
 * object. A small counting listener shows by its total which calls arrived. The last test checks
 * what the log writes and records.
 */
#include "Engine/Core/Event.h"

#include "Engine/Core/Callback.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

struct Listener : virtual Object {
  void Count(int amount) { total += amount; }
  void CountTwice(int amount) { total += 2 * amount; }
  int total = 0;
};

TEST(Event, AListenerIsItsObjectAndMethod) {
  Event<int> event;
  Listener first;
  Listener second;
  // Adding the same pair twice keeps one entry, so `first` counts 1 and not 2. Removing takes out
  // only the pair of that object and that method.
  event.Add(&first, &Listener::Count);
  event.Add(&first, &Listener::Count);
  event.Add(&first, &Listener::CountTwice);
  event.Add(&second, &Listener::CountTwice);
  event.Remove(&first, &Listener::CountTwice);
  event.Invoke(1);
  EXPECT_EQ(first.total, 1);
  EXPECT_EQ(second.total, 2);
}

TEST(Event, AListenerMayDestroyTheEventAndTheOtherListeners) {
  auto event = std::make_unique<Event<int>>();
  Listener survivor;
  auto victim = std::make_unique<Listener>();
  // The first listener runs while the event is being invoked, and destroys both the event and a
  // listener still to come. The total of 1 shows that `Count` was called all the same, and that
  // `CountTwice`, added during the call, was not: it would have made 3.
  event->Add(&survivor, [&](int) {
    event->Add(&survivor, &Listener::CountTwice);
    event.reset();
    victim.reset();
  });
  event->Add(victim.get(), &Listener::Count);
  event->Add(&survivor, &Listener::Count);
  event->Invoke(1);
  EXPECT_EQ(survivor.total, 1);
}

TEST(Callback, MayClearItselfAndOutliveItsObject) {
  Callback<size_t()> callback;
  // The text is read after the callback has cleared itself, so the captures must live until the
  // running call returns. Once empty, the callback gives a zero of its return type.
  callback = [&callback, text = std::string(100, 'x')] {
    callback = nullptr;
    return text.size();
  };
  EXPECT_EQ(callback(), 100);
  EXPECT_EQ(callback(), 0);

  auto listener = std::make_shared<Listener>();
  const Callback<void(int)> bound = Bind(listener.get(), &Listener::Count);
  bound(3);
  EXPECT_EQ(listener->total, 3);
  listener.reset();
  // The bound object is gone, so this call must do nothing.
  bound(3);
}

TEST(Ref, DoesNotMistakeALaterObjectForItsOwn) {
  // The optional builds the second listener in the storage of the first. Both have one address, so
  // a reference cannot tell them apart by address alone.
  std::optional<Listener> place(std::in_place);
  const Ref<Listener> old = *place;
  place.emplace();
  const Ref<Listener> current = *place;
  EXPECT_TRUE(current);
  EXPECT_FALSE(old);
  EXPECT_NE(old, current);
  EXPECT_THAT([&] { old->Count(1); }, testing::ThrowsMessage<EmptyReferenceError>(testing::HasSubstr("Listener")));
}

TEST(Log, AnErrorCarriesItsContextAndStack) {
  LogCapture log;
  const Listener context;
  testing::internal::CaptureStderr();
  Log::Warning("mind");
  Log::Error("broken", &context);
  // Only the start is compared, which leaves room for whatever follows the error's first line.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::StartsWith("[warning] mind\n[error] broken (Listener)\n"));
  ASSERT_EQ(log.Entries().size(), 2);
  EXPECT_EQ(log.Entries()[0].stackTrace, "");
  EXPECT_THAT(log.Entries()[1].stackTrace, testing::HasSubstr("EventTest.cpp"));
  EXPECT_EQ(log.Entries()[1].context, &context);
  log.Take("broken");
}

}  // namespace
}  // namespace lk
