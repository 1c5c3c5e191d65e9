#pragma once

#include <cmath>
#include <numeric>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/MainLoop.h"

namespace lk {

/// Stands in for the speakers and measures what comes out of them.
class Loudspeaker {
 public:
  /// Runs frames for that long and gives the root mean square of the output.
  double Listen(float seconds, float frameTime = 0.02f) const {
    double energy = 0;
    for (int frames = RoundToInt(seconds / frameTime); frames > 0; --frames) {
      MainLoop::Update(frameTime);
      MainLoop::EndFrame();
      const std::vector<float> samples = _device->Render(frameTime);
      energy += std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    }
    return std::sqrt(energy / (seconds * AudioDevice::kLoopbackRate));
  }

 private:
  std::shared_ptr<AudioDevice> _device = AudioDevice::OpenLoopback();
};

}  // namespace lk
