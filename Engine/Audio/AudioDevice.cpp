/*
 * Opens an OpenAL device with one context and makes that context current, so that the al calls
 * made elsewhere act on it. Both ways of opening go through Start, which gives null when the
 * device, the context or its activation fails. The device is remembered weakly, so it closes once
 * its last owner lets go.
 */
#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

namespace lk {
namespace {

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, const int* attributes)
      : _device(device, alcCloseDevice), _context(alcCreateContext(device, attributes), alcDestroyContext) {}
  // Runs before the members are destroyed, so the context is no longer current when it goes. As
  // members go in reverse order, it goes before its device closes.
  ~OpenAlDevice() override { alcMakeContextCurrent(nullptr); }

  bool Activate() { return _context && alcMakeContextCurrent(_context.get()); }

  std::vector<float> Render(float seconds) override {
    const int count = RoundToInt(seconds * kLoopbackRate);
    std::vector<float> samples(static_cast<size_t>(count));
    alcRenderSamplesSOFT(_device.get(), samples.data(), count);
    return samples;
  }

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
};

std::weak_ptr<AudioDevice> current;

std::shared_ptr<AudioDevice> Start(ALCdevice* device, const int* attributes) {
  const auto output = device ? std::make_shared<OpenAlDevice>(device, attributes) : nullptr;
  if (!output || !output->Activate()) {
    Log::Information("There is no sound output; playing in silence.");
    return nullptr;
  }
  current = output;
  return output;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() { return Start(alcOpenDevice(nullptr), nullptr); }

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Must agree with Render, which takes one float for each frame: half a second is 16000 floats.
  const int attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::Current() { return current.lock(); }

}  // namespace lk
