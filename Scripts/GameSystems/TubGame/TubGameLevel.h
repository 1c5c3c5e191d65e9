#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataAsset.h"

namespace lk {

class Sprite;

/// A kind of thing to sort. Two items are alike when they name the same asset.
class TubItemType final : public DataAsset {
 public:
  const Asset<Sprite>& TubSprite() const { return _tubSprite; }
  const Asset<Sprite>& RefSprite() const { return _refSprite; }

  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _tubSprite;
  Asset<Sprite> _refSprite;
};

using TubItemTypes = std::vector<Asset<TubItemType>>;

/// A level of the tub game. As long as no tub starts over its room, every move can be taken back.
class TubGameLevel final : public DataAsset {
 public:
  /// Bottom first.
  const TubItemTypes& TargetSequence() const { return _targetSequence; }
  /// The three tubs, each top first.
  const TubItemTypes& First() const { return _first; }
  const TubItemTypes& Second() const { return _second; }
  const TubItemTypes& Third() const { return _third; }

  void Describe(Fields& fields) override;

 private:
  TubItemTypes _targetSequence;
  TubItemTypes _first;
  TubItemTypes _second;
  TubItemTypes _third;
};

}  // namespace lk
