#pragma once

#include "Engine/Scene/Component.h"

namespace lk {

/// A component `T` that is reached without a reference. The one created last is the instance until it is destroyed.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Inst() { return _instance; }

 protected:
  void OnCreated() override { _instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace lk
