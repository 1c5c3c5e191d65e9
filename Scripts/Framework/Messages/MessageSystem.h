#pragma once

#include "Engine/Core/Immortal.h"
#include "Scripts/Framework/Messages/MessageBus.h"

namespace lk {

/// The typed, process-wide buses: `MessageSystem<TMessage>` for everyone, `MessageSystem<TContext, TMessage>` for the
/// listeners of one object.
///
/// Listeners are called at once, by ascending order and then as they were added. One that is added during a send does
/// not get it; one that is removed before its turn is skipped. An error in a handler ends the send and reaches the
/// sender. A send that nests too deep in others of its kind is refused with a warning.
template <class...>
class MessageSystem;

namespace detail {

template <class TMessage>
void DeliverMessage(void* handler, IMessage& message) {
  static_cast<IMessageHandler<TMessage>*>(handler)->OnMessage(static_cast<TMessage&>(message));
}

}  // namespace detail

template <class TMessage>
class MessageSystem<TMessage> {
 public:
  using Listener = Ref<IMessageHandler<TMessage>>;

  static void AddListener(Listener listener) { AddOrderedListener(listener, MessagePriority::Normal); }
  static void AddOrderedListener(Listener listener, MessagePriority order) {
    AddOrderedListener(listener, static_cast<int>(order));
  }
  static void AddOrderedListener(Listener listener, int order) { Bus().Add({}, listener, &*listener, order); }

  static void RemoveListener(Listener listener) { Bus().Remove({}, listener.Lifetime()); }
  static void RemoveListeners() { Bus().RemoveAll({}); }

  static void SendMessage(TMessage& message) { Bus().Send({}, message); }

 private:
  static constexpr int kMaxDepth = 15;

  static MessageBus& Bus() {
    static_assert(std::derived_from<TMessage, IGlobalMessage>);
    static Immortal<MessageBus> bus(kMaxDepth, &detail::DeliverMessage<TMessage>);
    return *bus;
  }
};

template <class TContext, class TMessage>
class MessageSystem<TContext, TMessage> {
 public:
  using Context = Ref<const TContext>;
  using Listener = Ref<IMessageHandler<TMessage>>;

  static void AddListener(Context context, Listener listener) {
    AddOrderedListener(context, listener, MessagePriority::Normal);
  }
  static void AddOrderedListener(Context context, Listener listener, MessagePriority order) {
    AddOrderedListener(context, listener, static_cast<int>(order));
  }
  static void AddOrderedListener(Context context, Listener listener, int order) {
    Bus().Add(context->Lifetime(), listener, &*listener, order);
  }

  static void RemoveListener(Context context, Listener listener) {
    Bus().Remove(context.Lifetime(), listener.Lifetime());
  }
  static void RemoveListeners(Context context) { Bus().RemoveAll(context.Lifetime()); }

  static void SendMessage(Context context, TMessage& message) {
    if (context) {
      Bus().Send(context.Lifetime(), message);
    } else {
      Bus().RefuseWithoutContext(message);
    }
  }

 private:
  /// Counted over all contexts together.
  static constexpr int kMaxDepth = 7;

  static MessageBus& Bus() {
    static_assert(std::derived_from<TMessage, IContextMessage<TContext>>);
    static Immortal<MessageBus> bus(kMaxDepth, &detail::DeliverMessage<TMessage>);
    return *bus;
  }
};

}  // namespace lk
