#pragma once

#include <string>

#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

/// What travels on a bus. The sender rents it from its `Pool` for one send, so a handler must not keep it.
class IMessage : public IPoolable {
 public:
  /// What the log shows of the message.
  virtual std::string ToString() const { return DebugName(); }
};

/// A message of interest to anyone.
class IGlobalMessage : public IMessage {};

/// A message to the listeners of one `TContext` object.
template <class TContext>
class IContextMessage : public IMessage {};

/// A ready base for the context message `TMess`.
template <class TMess, class TContext>
class ContextMessage : public IContextMessage<TContext> {
 public:
  static Rented<TMess> Get() { return Pool<TMess>::Get(); }

  void Clean() final {
    InternalDispose();
    InternalClean();
  }

 protected:
  /// Runs when the sender lets go of the message, while its fields are still filled.
  virtual void InternalDispose() {}
  virtual void InternalClean() {}
};

/// A listener of a bus. A destroyed one is skipped.
template <class TMessage>
class IMessageHandler : public virtual Object {
 public:
  virtual void OnMessage(TMessage& message) = 0;
};

/// The smaller runs earlier.
enum class MessagePriority { First = 50, Height = 100, Normal = 150, LowerNormal = 200, Low = 250, Last = 300 };

}  // namespace lk
