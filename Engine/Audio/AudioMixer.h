#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"

namespace lk {

/// Named volumes in decibels. They are the one thing about an asset that changes while the game runs.
class AudioMixer final : public DataAsset {
 public:
  /// At this volume and below nothing is heard.
  static constexpr float kSilence = -80;

  /// Both throw std::out_of_range for a name that the mixer does not have.
  float Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float decibels);

  void Describe(Fields& fields) override;

 private:
  OrderedMap<std::string, float> _parameters;
};

/// The sources whose volume one parameter of a mixer sets.
class AudioGroup final : public DataAsset {
 public:
  /// The factor on the samples, from 0 to 1.
  float Gain() const;

  void Describe(Fields& fields) override;

 private:
  Asset<AudioMixer> _mixer;
  std::string _parameter;
};

}  // namespace lk
