#include "Scripts/Framework/Messages/MessageBus.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/TypeName.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

void MessageBus::Add(Handle context, Ref<Object> listener, void* handler, int order) {
  std::erase_if(_listeners, [](const MessageListener& entry) {
    return !entry.listener || (entry.context.WasOpened() && !entry.context.IsAlive());
  });
  const auto place = std::ranges::upper_bound(_listeners, order, {}, &MessageListener::order);
  _listeners.insert(place, {context, listener, handler, order, ++_lastSerial});
}

void MessageBus::Remove(Handle context, Handle listener) {
  const auto found = std::ranges::find_if(_listeners, [&](const MessageListener& entry) {
    return entry.context == context && entry.listener.Lifetime() == listener;
  });
  if (found != _listeners.end()) _listeners.erase(found);
}

void MessageBus::RemoveAll(Handle context) {
  std::erase_if(_listeners, [&](const MessageListener& entry) { return entry.context == context; });
}

void MessageBus::Send(Handle context, IMessage& message) {
  const auto isAddressed = [&](const MessageListener& entry) { return entry.context == context && entry.listener; };
  if (std::ranges::none_of(_listeners, isAddressed)) return;
  if (_invocationDepth > _maxDepth || &message == _message) {
    Log::Warning(Format("Произошло зацикливание вызова {0}. \nПоследнее сообщение заблокировано. Его содержимое: \n",
                        TypeName(typeid(message))) +
                 message.ToString());
    Block(message);
    return;
  }

  ++_invocationDepth;
  const ScopeExit unwind([this] {
    if (--_invocationDepth == 0) _message = nullptr;
  });
  for (const MessageListener& entry : CacheList<MessageListener>::Get(std::views::filter(_listeners, isAddressed))) {
    const bool isListed = std::ranges::find(_listeners, entry.serial, &MessageListener::serial) != _listeners.end();
    if (!isListed || !entry.listener) continue;
    const auto held = Hold(*entry.listener);
    _deliver(entry.handler, message);
  }
}

void MessageBus::RefuseWithoutContext(const IMessage& message) {
  Log::Error("context == null, message: " + message.ToString());
  Block(message);
}

void MessageBus::Block(const IMessage& message) {
  if (_invocationDepth > 0) _message = &message;
}

}  // namespace lk
