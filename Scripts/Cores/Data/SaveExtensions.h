#pragma once

#include <exception>
#include <optional>
#include <ranges>
#include <vector>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Waits.h"

/// Loading what a save refers to. An asset that is gone costs a warning and never stops the load.
namespace lk::SaveExtensions {

void WarnOfFailedLoad(const std::exception& error);

/// Either the asset, when it was loaded already, or the load that was started, or neither for an empty reference.
template <class T>
struct LoadOp {
  lk::Asset<T> Asset;
  std::optional<Task<lk::Asset<T>>> Operation;
};

/// A failure reaches whoever awaits the operation.
template <class T>
LoadOp<T> GetAssetAsyncOperation(const Asset<T>& reference) {
  if (reference.IsEmpty() || reference.IsLoaded()) return {reference, std::nullopt};
  return {nullptr, Catalog::LoadAsync(reference)};
}

/// The loaded asset, or an empty reference.
template <class T>
Task<Asset<T>> GetAssetAsync(Asset<T> reference) {
  const LoadOp<T> load = GetAssetAsyncOperation(reference);
  if (!load.Operation) co_return load.Asset;
  try {
    co_return co_await *load.Operation;
  } catch (const std::exception& error) {
    WarnOfFailedLoad(error);
  }
  co_return nullptr;
}

/// Loads a sequence of asset states side by side and removes nothing.
template <std::ranges::input_range TStates>
Task<> LoadAll(TStates&& states) {
  std::vector<Task<>> loads;
  for (const auto& state : states) {
    if (state) loads.push_back(state->Load());
  }
  return WhenAll(std::move(loads));
}

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): pruning the caller's collection is the point.

/// Also drops the states whose asset is gone. The list must outlive the task.
template <class TState>
Task<> LoadAll(std::vector<std::shared_ptr<TState>>& states) {
  co_await LoadAll(std::views::all(states));
  std::erase_if(states, [](const auto& state) { return !state || !state->GetAsset(); });
}

/// Also drops the entries whose key's asset is gone. The map must outlive the task.
template <class TState, class TValue>
Task<> LoadAll(OrderedMap<std::shared_ptr<TState>, TValue>& states) {
  co_await LoadAll(std::views::keys(states));
  states.RemoveIf([](const auto& entry) { return !entry.first || !entry.first->GetAsset(); });
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace lk::SaveExtensions
