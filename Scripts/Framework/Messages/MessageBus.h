#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Framework/Messages/IMessage.h"

namespace lk {

/// The listeners and the loop guard of one `MessageSystem`, whatever its message class. A global bus uses the default
/// handle as its only context. A bus has few listeners, so one sorted list serves all contexts and a context costs
/// nothing to create.
class MessageBus {
 public:
  using Deliver = void (*)(void* handler, IMessage& message);

  MessageBus(int maxDepth, Deliver deliver) : _maxDepth(maxDepth), _deliver(deliver) {}

  /// `handler` is the `IMessageHandler` within `listener`, as `Deliver` will get it.
  void Add(Handle context, Ref<Object> listener, void* handler, int order);
  void Remove(Handle context, Handle listener);
  void RemoveAll(Handle context);

  void Send(Handle context, IMessage& message);
  void RefuseWithoutContext(const IMessage& message);

 private:
  struct MessageListener {
    Handle context;
    Ref<Object> listener;
    void* handler;
    int order;
    std::uint64_t serial;
  };

  void Block(const IMessage& message);

  int _maxDepth;
  Deliver _deliver;
  std::vector<MessageListener> _listeners;
  std::uint64_t _lastSerial = 0;
  /// The sends in progress.
  int _invocationDepth = 0;
  /// The message refused last. It is pooled and will be sent again in good faith, so it stays blocked only until the
  /// sends in progress have ended.
  const IMessage* _message = nullptr;
};

}  // namespace lk
