#pragma once

#include <concepts>
#include <memory>

#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelBase.h"

namespace lk {

/// A share in a panel's data, which keeps it valid while a callback opens the panel anew. Using an empty one throws.
template <class T>
class PanelDataRef : public std::shared_ptr<T> {
 public:
  explicit PanelDataRef(std::shared_ptr<T> data) : std::shared_ptr<T>(std::move(data)) {}

  T* operator->() const {
    if (!*this) throw EmptyReferenceError("the panel was opened without data");
    return this->get();
  }
  T& operator*() const { return *operator->(); }
};

/// A panel that is opened with `UIRoot::Open<TPanel>(data)`.
template <class T>
class PanelWithData : public PanelBase {
 public:
  using DataType = T;

  /// What the panel was last opened with.
  PanelDataRef<T> Data() const { return PanelDataRef<T>(_data); }

 private:
  friend class UIRoot;

  void Activate(std::shared_ptr<T> data) {
    static_assert(std::derived_from<T, APanelData>);
    _data = std::move(data);
    ActivatePage();
  }

  std::shared_ptr<T> _data;
};

}  // namespace lk
