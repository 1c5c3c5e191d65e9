#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

class CardEntity;
class CardItem;
class GameTag;
class Object;
class Sprite;
class UsableJourneyItem;

/// What the screens show of a card, whether it is an asset, a card of the run's deck or one in a battle.
/// It keeps its source alive, so a screen may outlast the deck it was filled from.
struct CardAdapter {
  explicit CardAdapter(const Asset<CardSettings>& card);
  explicit CardAdapter(const std::shared_ptr<CardEntity>& entity);
  explicit CardAdapter(const std::shared_ptr<CardItem>& item);

  /// One adapter for each card, in order.
  template <class TCards>
  static std::vector<std::shared_ptr<CardAdapter>> Of(const TCards& cards) {
    std::vector<std::shared_ptr<CardAdapter>> adapters;
    for (const auto& card : cards) {
      if (card) adapters.push_back(std::make_shared<CardAdapter>(card));
    }
    return adapters;
  }

  /// Null when the card was made from something else.
  template <class T>
  std::shared_ptr<T> OriginAs() const {
    return std::dynamic_pointer_cast<T>(Origin);
  }

  /// The rarest first, then by name key.
  bool operator<(const CardAdapter& other) const;

  Asset<UsableJourneyItem> JourneyItem;
  /// The CardSettings, CardEntity or CardItem that it was made from.
  std::shared_ptr<Object> Origin;
  Asset<Sprite> Icon;
  std::string NameKey;
  Callback<std::string(const LocCore&)> DescriptionGetter;
  int ManaCost = 0;
  lk::UsableRare UsableRare{};
  lk::CardType CardType{};
  Asset<GameTag> Element;
};

using CardAdapters = std::vector<std::shared_ptr<CardAdapter>>;

/// A card together with the texts to show it in. `Info` is null in an empty one.
struct CardInfo {
  Ref<lk::LocCore> LocCore;
  std::shared_ptr<CardAdapter> Info;
};

}  // namespace lk
