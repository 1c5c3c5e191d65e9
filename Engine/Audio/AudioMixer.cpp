/*
 * Turns a named decibel value into a linear gain, looking it up anew on each call so that a
 * changed parameter counts from the next call on.
 */
#include "Engine/Audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

auto& Find(auto& parameters, std::string_view name) {
  for (auto& [key, decibels] : parameters) {
    if (key == name) return decibels;
  }
  throw std::out_of_range(Format("The mixer has no parameter '{}'", name));
}

}  // namespace

float AudioMixer::Parameter(std::string_view name) const { return Find(_parameters, name); }

void AudioMixer::SetParameter(std::string_view name, float decibels) { Find(_parameters, name) = decibels; }

void AudioMixer::Describe(Fields& fields) { fields("Parameters", _parameters); }

float AudioGroup::Gain() const {
  const float decibels = _mixer->Parameter(_parameter);
  // Decibels become an amplitude factor: -20 gives 0.1, 0 gives 1, and values above 0 are clamped
  // to 1.
  return decibels > AudioMixer::kSilence ? Clamp01(std::pow(10.0f, decibels / 20)) : 0;
}

void AudioGroup::Describe(Fields& fields) {
  fields("Mixer", _mixer);
  fields("Parameter", _parameter);
}

}  // namespace lk
